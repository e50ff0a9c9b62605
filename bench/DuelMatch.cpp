// A headless TwoPlayerMode duel, the human fighter's sword against a computer hammer, for 60 s of
// game time (3000 physics steps) in frames of 1/60 s. Reports the wall time per duel and, as
// "x_realtime", how many times faster than real time it ran (goal: at least 300).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "fighters/Player.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"
#include "weapons/weaponChoose.h"

namespace {

using namespace Tumblekin;

constexpr double kGameSeconds = 60.0;

RightJoystick* BuildDuel() {
    engine::Runtime::Reset();
    engine::Log::SetQuiet(true);
    engine::Random::Seed(3);
    engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
    engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
    engine::AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
    engine::Runtime::Get().LoadSceneNow("TestArena");
    CustomGameManager* manager = CustomGameManager::Instance();
    manager->SetEnabled(false);
    manager->currentGameMode = Constants::TwoPlayerMode;
    auto* stick = engine::CreateGameObject("AimStick")->AddComponent<RightJoystick>();
    manager->rightJoystick = stick;
    auto* arena = engine::CreateGameObject("Arena")->AddComponent<GameBegin>();
    arena->SetEnabled(false);
    GameBegin::instance = arena;
    CustomConstants::weaponB = 1;  // the sword
    std::string error;
    engine::GameObject* human =
        engine::Instantiate(*engine::Assets::LoadTemplate("templates/fighters/Stickman", error), engine::Vec2{-3, 0.05f}, 0);
    engine::GameObject* enemy =
        engine::Instantiate(*engine::Assets::LoadTemplate("templates/fighters/Enemy", error), engine::Vec2{3, 0.05f}, 0);
    arena->Player1 = human->GetComponent<Player>();
    arena->activeStickmanEnemies.push_back(enemy->GetComponent<Player>());
    if (auto* chooser = enemy->GetComponentInChildren<weaponChoose>(true)) chooser->ChooseWeapon(1);  // the hammer
    manager->gameStarted = true;
    return stick;
}

void DuelMatch(benchmark::State& state) {
    double wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        RightJoystick* stick = BuildDuel();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // The human presses on, swinging up and down, and lets go every two seconds.
        for (int frame = 0; frame < static_cast<int>(kGameSeconds * 60.0); ++frame) {
            const bool holding = frame % 120 < 110;
            stick->IsTouching = holding;
            stick->inputVector = holding ? engine::Vec3{0.2f, (frame % 40 < 20) ? 0.15f : -0.15f, 0.0f} : engine::Vec3{};
            engine::Runtime::Get().Frame(1.0f / 60.0f);
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        engine::Runtime::Reset();
        state.ResumeTiming();
    }
    const double perDuel = wall / static_cast<double>(state.iterations());
    state.counters["x_realtime"] = kGameSeconds / perDuel;
    state.counters["wall_s"] = perDuel;
}

BENCHMARK(DuelMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
