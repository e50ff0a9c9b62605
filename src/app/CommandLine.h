#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tumblekin {

// The options of `tumblekin`, parsed and checked once. Anything the parser
// accepts is sound: numbers are numbers, --screenshot comes with --frames, the
// autoplay mode names a real game mode.
class CommandLine {
public:
    bool headless = false;
    std::optional<int> frames;  // run this many frames, then exit
    std::filesystem::path dataDir;    // empty: the per-user preference folder
    std::filesystem::path assetsDir;  // empty: the project's assets/
    std::optional<uint64_t> seed;
    bool checkAssets = false;
    std::filesystem::path screenshot;  // with frames: save a PNG after the last frame
    std::string autoplayMode;          // empty: the player plays
    int matches = 1;
    bool help = false;

    // args without the program name. nullopt with `error` naming the bad option.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace Tumblekin
