// Fixed steps of the flat test arena with 2, 4 and 8 released fighters, standing still or walking.
// Reports the time per step and, as "per_fighter", the time per fighter per step. Goal: at most
// 1.2 times raw Box2D per fighter; bench/compare-fighter-step runs this beside the raw Box2D
// ragdoll program and counts the instructions of both (FightersStepCounted: 1,000 steps).
#include <benchmark/benchmark.h>

#include <string>

#include "GameBenchMain.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"

namespace {

using namespace Tumblekin;

RightJoystick* BuildArena(int fighters, bool walking) {
    engine::Runtime::Reset();
    engine::Log::SetQuiet(true);
    engine::Random::Seed(7);
    engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
    engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
    engine::AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
    engine::Runtime::Get().LoadSceneNow("TestArena");
    CustomGameManager* manager = CustomGameManager::Instance();
    manager->SetEnabled(false);
    auto* stick = engine::CreateGameObject("AimStick")->AddComponent<RightJoystick>();
    manager->rightJoystick = stick;
    auto* arena = engine::CreateGameObject("Arena")->AddComponent<GameBegin>();
    arena->SetEnabled(false);
    GameBegin::instance = arena;
    std::string error;
    auto human = engine::Assets::LoadTemplate("templates/fighters/Stickman", error);
    for (int i = 0; i < fighters; ++i) {
        engine::GameObject* root = engine::Instantiate(*human, engine::Vec2{-30.0f + 8.0f * i, 0.05f}, 0.0f);
        if (i == 0) arena->Player1 = root->GetComponent<Player>();
    }
    stick->inputVector = walking ? engine::Vec3{0.25f, 0.0f, 0.0f} : engine::Vec3{};
    manager->gameStarted = true;
    for (int i = 0; i < 50; ++i) engine::Runtime::Get().FixedStep();  // settle on the ground
    return stick;
}

// One step, by name, so a profiler can count exactly the measured steps.
__attribute__((noinline)) void StepOnce() { engine::Runtime::Get().FixedStep(); }

void FightersStep(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range(0));
    const bool walking = state.range(1) != 0;
    RightJoystick* stick = BuildArena(fighters, walking);
    long steps = 0;
    for (auto _ : state) {
        // Walkers turn round every 2 s, so they pace the arena instead of pressing on a wall.
        if (walking && ++steps % 100 == 0) stick->inputVector.x = -stick->inputVector.x;
        StepOnce();
    }
    state.counters["per_fighter"] = benchmark::Counter(static_cast<double>(fighters),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    engine::Runtime::Reset();
}

BENCHMARK(FightersStep)
    ->ArgNames({"fighters", "walking"})
    ->ArgsProduct({{2, 4, 8}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FightersStep)->Name("FightersStepCounted")->Args({4, 0})->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

TUMBLEKIN_GAME_BENCHMARK_MAIN();
