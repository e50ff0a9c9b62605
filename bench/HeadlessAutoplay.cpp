// The whole headless game under --autoplay, one benchmark per mode: the process starts, the bot
// answers the consent card, presses the mode's button and plays matches through the game's own
// menus, adverts and payouts, then the process ends. Reports, as "x_realtime", the game seconds of
// the matches played per wall second of the whole process (goals: TwoPlayerMode at least 300,
// FourPlayerMode at least 150) and, as "peak_MB", the process's largest resident set (goal: under 150).
// A run of one match beside it gives what the further matches cost without the start-up:
// "ms_per_cycle" (a match with its result screen, payout and reload) and "ms_per_game_s" (per game
// second of those matches), which do not change when matches get longer or shorter.
// The player starts at level 9, so every mode's button works.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameBenchMain.h"
#include "GameProcess.h"
#include "engine/storage/SettingsStore.h"
#include "state/StoreKeys.h"

namespace {

constexpr int kMatches = 4;
constexpr int kEveryModeOpen = 9;  // the player level from which every mode's button works

// A player who has come far enough to open every mode, on a first launch otherwise; the
// scenes an earlier launch prepared stay, as they do on a player's machine.
void PrepareDataFolder(const std::filesystem::path& data) {
    for (const auto& entry : std::filesystem::directory_iterator(data, std::filesystem::directory_options::skip_permission_denied))
        if (entry.path().filename() != "scene-cache") std::filesystem::remove_all(entry.path());
    std::filesystem::create_directories(data);
    auto store = engine::SettingsStore::Open(data / "settings.db");
    store->SetInt(Tumblekin::StoreKeys::PlayerLevel, kEveryModeOpen);
    store->Flush();
}

double GameSecondsIn(const std::string& output, int& matches) {
    double seconds = 0.0;
    matches = 0;
    const std::string key = "\"game_seconds\":";
    for (size_t at = output.find(key); at != std::string::npos; at = output.find(key, at + key.size())) {
        seconds += std::stod(output.substr(at + key.size()));
        ++matches;
    }
    return seconds;
}

void HeadlessAutoplay(benchmark::State& state, const std::string& mode) {
    if (!std::filesystem::exists(bench_support::GameBinary())) {
        state.SkipWithError("build the game binary first");
        return;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("tumblekin-bench-autoplay-" + mode);
    double gameSeconds = 0.0;
    double wall = 0.0;
    long peak = 0;
    int matches = 0;
    const auto argumentsFor = [&](int matches) {
        return std::vector<std::string>{"--headless", "--autoplay", mode, "--matches", std::to_string(matches),
                                        "--seed", "11", "--data-dir", data.string()};
    };
    const std::vector<std::string> arguments = argumentsFor(kMatches);
    const std::vector<std::string> oneMatch = argumentsFor(1);
    double oneMatchWall = 0.0;
    double oneMatchSeconds = 0.0;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    PrepareDataFolder(data);
    bench_support::RunGame(arguments);  // the launch before: it leaves the prepared scenes
    for (auto _ : state) {
        PrepareDataFolder(data);  // the same start every time: same coins, same level
        const bench_support::ProcessRun run = bench_support::RunGame(arguments);
        if (!run.ok) {
            state.SkipWithError("the autoplay run failed");
            break;
        }
        int played = 0;
        gameSeconds += GameSecondsIn(run.output, played);
        matches += played;
        wall += run.wallSeconds;
        peak = std::max(peak, run.peakKilobytes);
        state.SetIterationTime(run.wallSeconds);
        PrepareDataFolder(data);
        const bench_support::ProcessRun single = bench_support::RunGame(oneMatch);
        int ignored = 0;
        if (single.ok) {
            oneMatchWall += single.wallSeconds;
            oneMatchSeconds += GameSecondsIn(single.output, ignored);
        }
    }
    std::filesystem::remove_all(data);
    if (wall <= 0.0) return;
    state.counters["x_realtime"] = gameSeconds / wall;
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["matches"] = static_cast<double>(matches) / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    // The same seed and save: the single match is the first of the longer run, so the difference
    // is the further matches alone.
    const double iterations = static_cast<double>(state.iterations());
    const double extraWall = (wall - oneMatchWall) / iterations;
    const double extraSeconds = (gameSeconds - oneMatchSeconds) / iterations;
    if (extraWall > 0.0 && extraSeconds > 0.0 && kMatches > 1) {
        state.counters["ms_per_cycle"] = 1000.0 * extraWall / (kMatches - 1);
        state.counters["ms_per_game_s"] = 1000.0 * extraWall / extraSeconds;
    }
}

BENCHMARK_CAPTURE(HeadlessAutoplay, TwoPlayerMode, std::string("TwoPlayerMode"))
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(HeadlessAutoplay, FourPlayerMode, std::string("FourPlayerMode"))
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(HeadlessAutoplay, BossMode, std::string("BossMode"))
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(HeadlessAutoplay, SurvivalMode, std::string("SurvivalMode"))
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

TUMBLEKIN_GAME_BENCHMARK_MAIN();
