// A cold start of the headless game, from starting the process to the first frame of the main
// menu, for a player who answered the consent card on an earlier launch (goal: at most 150 ms).
// The reference, measured in the same run, is the process start alone (`tumblekin --help`).
// The earlier launch also left the prepared scenes in the data folder, as a player's would;
// BM_FirstStartToMainMenu is the start without them.
//
// How many frames the start-up takes (the consent check, the loader's wait, the main scene) is
// found once, in this process, by running the game until the menu shows; the timed runs are new
// processes told to stop after exactly that many frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "GameBenchMain.h"
#include "GameProcess.h"
#include "app/App.h"
#include "app/AutoplayDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/SettingsStore.h"
#include "services/ConsentService.h"

namespace {

using Tumblekin::AutoplayDriver;
using Tumblekin::ConsentService;

// Stands in for the bot: the run is over as soon as the main menu is on the screen.
class UntilMainMenu : public AutoplayDriver {
public:
    explicit UntilMainMenu(int& frames) : frames_(frames) {}
    void Start() override {}
    bool Finished() const override {
        if (!engine::Runtime::Get().Find("GameManager/Canvas/MainMenu")) return false;
        frames_ = engine::Runtime::Get().clock().frameCount;
        return true;
    }

private:
    int& frames_;
};

std::filesystem::path DataWithConsentStored() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tumblekin-bench-coldstart";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    auto store = engine::SettingsStore::Open(data / "settings.db");
    store->SetInt(ConsentService::kStatusKey, static_cast<int>(ConsentService::ConsentStatus::Obtained));
    store->Flush();
    return data;
}

int FramesToMainMenu(const std::filesystem::path& data) {
    int frames = 0;
    AutoplayDriver::Install([&frames](const AutoplayDriver::Request&) -> std::unique_ptr<AutoplayDriver> {
        return std::make_unique<UntilMainMenu>(frames);
    });
    std::ostringstream out, err;
    Tumblekin::App::Main({"--headless", "--autoplay", "TwoPlayerMode", "--data-dir", data.string(), "--seed", "5"},
                         out, err);
    return frames;
}

// A second game run in this process starts from what the first left behind (and reaches the menu
// in fewer frames), so the count is taken once and both start benchmarks stop at the same frame.
int FramesToMainMenuOnce(const std::filesystem::path& data) {
    static const int frames = FramesToMainMenu(data);
    return frames;
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& arguments,
              const std::filesystem::path& forgetBeforeEachRun = {}) {
    if (!std::filesystem::exists(bench_support::GameBinary())) {
        state.SkipWithError("build the game binary first");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        if (!forgetBeforeEachRun.empty()) std::filesystem::remove_all(forgetBeforeEachRun);
        const bench_support::ProcessRun run = bench_support::RunGame(arguments);
        if (!run.ok) {
            state.SkipWithError("the game binary failed");
            return;
        }
        peak = std::max(peak, run.peakKilobytes);
        state.SetIterationTime(run.wallSeconds);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}

void BM_ProcessStartHelp(benchmark::State& state) { TimeRuns(state, {"--help"}); }
BENCHMARK(BM_ProcessStartHelp)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void BM_ColdStartToMainMenu(benchmark::State& state) {
    const std::filesystem::path data = DataWithConsentStored();
    const int frames = FramesToMainMenuOnce(data);
    if (frames <= 0) {
        state.SkipWithError("the main menu never showed");
        return;
    }
    TimeRuns(state, {"--headless", "--frames", std::to_string(frames), "--data-dir", data.string(), "--seed", "5"});
    state.counters["frames"] = frames;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ColdStartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// The very first start after an install or a content change: the scenes kept by an earlier start
// are gone, so the main scene is prepared from its files (and kept for the next start).
void BM_FirstStartToMainMenu(benchmark::State& state) {
    const std::filesystem::path data = DataWithConsentStored();
    const int frames = FramesToMainMenuOnce(data);
    if (frames <= 0) {
        state.SkipWithError("the main menu never showed");
        return;
    }
    TimeRuns(state, {"--headless", "--frames", std::to_string(frames), "--data-dir", data.string(), "--seed", "5"},
             data / "scene-cache");
    state.counters["frames"] = frames;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_FirstStartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

}  // namespace

TUMBLEKIN_GAME_BENCHMARK_MAIN();
