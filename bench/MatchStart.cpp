// How fast a match starts. Goals: from the FourPlayerMode button to the frozen arena (scene
// reload and arena build) at most 30 ms; a cold start of the headless game to the main menu
// at most 400 ms.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/SceneFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Prefs.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"

extern char** environ;

namespace {

using Tumblekin::CustomGameManager;
using Tumblekin::GameBegin;

void Frame() { engine::Runtime::Get().Frame(1.0 / 60.0); }

void BootMainScene() {
    engine::Log::SetQuiet(true);
    engine::Runtime::Reset();
    Tumblekin::CustomConstants::ResetToStartValues();
    engine::Prefs::Use(nullptr);
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt(Tumblekin::StoreKeys::PlayerLevel, 5);  // FourPlayerMode is open
    engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
    engine::AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
    engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
    engine::Runtime::Get().LoadSceneNow("Main");
    for (int i = 0; i < 3; ++i) Frame();
}

bool ArenaReady() {
    GameBegin* arena = GameBegin::instance.Get();
    return arena && arena->Player1 && arena->activeStickmanEnemies.size() == 3;
}

void BM_FourPlayerMatchStart(benchmark::State& state) {
    BootMainScene();
    CustomGameManager* manager = CustomGameManager::Existing();
    if (!manager) {
        state.SkipWithError("the main scene has no game manager");
        return;
    }
    for (auto _ : state) {
        manager->StartGameFourPlayers();
        int frames = 0;
        while (!ArenaReady() && frames < 10) {
            Frame();
            ++frames;
        }
        if (!ArenaReady()) {
            state.SkipWithError("the arena was not built");
            return;
        }
        state.PauseTiming();
        manager->ShowMainMenu();
        for (int i = 0; i < 3; ++i) Frame();
        state.ResumeTiming();
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_FourPlayerMatchStart)->Unit(benchmark::kMillisecond);

std::filesystem::path GameBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tumblekin";
}

void BM_ColdStartToMainMenu(benchmark::State& state) {
    const std::filesystem::path binary = GameBinary();
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError("build the game binary first");
        return;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tumblekin-bench-coldstart";
    std::filesystem::create_directories(data);
    std::vector<std::string> args = {binary.string(), "--headless", "--frames", "2", "--data-dir", data.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game binary");
            return;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game binary failed");
            return;
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ColdStartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
