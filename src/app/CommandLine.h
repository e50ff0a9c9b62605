#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tumblekin {

// The options of `tumblekin`, parsed and checked once. Anything the parser
// accepts is sound: numbers are numbers, --screenshot comes with --frames, the
// autoplay mode names a real game mode.
class CommandLine {
public:
    // --headless: no window and no audio device; a virtual clock of 1/60 s per frame.
    bool headless = false;
    std::optional<int> frames;  // run this many frames, then exit
    std::filesystem::path dataDir;    // empty: the per-user preference folder
    std::filesystem::path assetsDir;  // empty: the project's assets/
    // --seed: seed of the one random source, so a run can be played again exactly.
    std::optional<uint64_t> seed;
    // --check-assets: validate every content file and exit.
    bool checkAssets = false;
    std::filesystem::path screenshot;  // with frames: save a PNG after the last frame
    std::string autoplayMode;          // empty: the player plays
    // --matches: how many matches --autoplay plays.
    int matches = 1;
    std::string scene;                   // empty: the game's own start-up chain
    std::filesystem::path adsConfig;     // settings of the simulated advert network
    std::string remoteSettings;          // file path or http(s) URL of the remote settings document
    std::filesystem::path recordInput;   // write every frame's input here
    std::filesystem::path replayInput;   // play a recorded input file back
    std::optional<std::pair<int, int>> screenSize;  // headless runs and screenshots: the screen's pixels
    // --help: print the usage and exit.
    bool help = false;
    // --tournament: computer against computer over every pairing of these weapon numbers.
    bool tournament = false;
    std::vector<int> tournamentWeapons;  // empty: every weapon
    // Seeds each pairing is fought with.
    int tournamentSeeds = 2;
    int tournamentJobs = 0;              // 0: one per core
    std::filesystem::path tournamentOut; // the results as JSON
    // One tournament bout, run by the tournament in a process of its own: the player's fighter
    // holds the first weapon, the opponent the second, both steered by the computer.
    std::optional<std::pair<int, int>> boutWeapons;

    // args without the program name. nullopt with `error` naming the bad option.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace Tumblekin
