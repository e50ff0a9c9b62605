// How fast a match starts. Goal: from the FourPlayerMode button to the frozen arena (scene
// reload and arena build) at most 30 ms. The cold start of the whole game is in ColdStart.cpp.
#include <benchmark/benchmark.h>

#include <string>

#include "GameBenchMain.h"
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

namespace {

using Tumblekin::CustomGameManager;
using Tumblekin::GameBegin;

// Advances the game by one fixed step of 1/60 second, so the number of frames a start needs does
// not depend on how fast the machine runs.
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
    // These frames run before the timed loop, so the work of the scene's first frames is not
    // counted as part of a match start.
    for (int i = 0; i < 3; ++i) Frame();
}

// Four fighters stand in a finished arena: Player1 and exactly three enemies. Any other enemy
// count, or an arena without its player, counts as not built yet.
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
        // The limit of 10 frames turns an arena that never appears into a reported error instead
        // of an endless loop.
        while (!ArenaReady() && frames < 10) {
            Frame();
            ++frames;
        }
        if (!ArenaReady()) {
            state.SkipWithError("the arena was not built");
            return;
        }
        // The way back to the menu is not timed. It has to happen in every iteration, because each
        // start is measured from the main menu.
        state.PauseTiming();
        manager->ShowMainMenu();
        for (int i = 0; i < 3; ++i) Frame();
        state.ResumeTiming();
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_FourPlayerMatchStart)->Unit(benchmark::kMillisecond);

}  // namespace

TUMBLEKIN_GAME_BENCHMARK_MAIN();
