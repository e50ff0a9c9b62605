// A headless TwoPlayerMode duel, the human fighter's sword against a computer hammer, in frames of
// 1/60 s. Only frames in which both fighters still stand in the arena count: when one is beaten or
// falls out, the duel is set up again (outside the measurement), until 60 s of game time of
// fighting (3000 physics steps) have been played. Reports the wall time per 60 s of fighting, the
// number of duels that took, and, as "x_realtime", how many times faster than real time it ran.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "GameBenchMain.h"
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
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"
#include "weapons/weaponChoose.h"

namespace {

using namespace Tumblekin;

constexpr double kGameSeconds = 60.0;
constexpr float kOutOfArenaY = -20.0f;

struct Duel {
    RightJoystick* stick = nullptr;
    engine::Handle<Player> human;
    engine::Handle<Player> enemy;
};

bool StillFighting(const engine::Handle<Player>& handle) {
    const Player* fighter = handle.Get();
    if (!fighter || !fighter->gameObject().activeInHierarchy()) return false;
    if (const barre* bar = fighter->healthBar.Get(); bar && bar->Hp <= 0.0f) return false;
    const engine::Rigidbody2D* torso = fighter->Torso1.Get();
    return torso && torso->transform().position().y > kOutOfArenaY;
}

Duel BuildDuel() {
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
    return {stick, human->GetComponent<Player>(), enemy->GetComponent<Player>()};
}

void DuelMatch(benchmark::State& state) {
    double wall = 0.0;
    long duels = 0;
    const int framesWanted = static_cast<int>(kGameSeconds * 60.0);
    for (auto _ : state) {
        double iterationWall = 0.0;
        int fought = 0;
        while (fought < framesWanted) {
            Duel duel = BuildDuel();
            ++duels;
            const auto start = std::chrono::steady_clock::now();
            // The human presses on, swinging up and down, and lets go every two seconds.
            for (int frame = 0; fought < framesWanted && StillFighting(duel.human) && StillFighting(duel.enemy);
                 ++frame, ++fought) {
                const bool holding = frame % 120 < 110;
                duel.stick->IsTouching = holding;
                duel.stick->inputVector =
                    holding ? engine::Vec3{0.2f, (frame % 40 < 20) ? 0.15f : -0.15f, 0.0f} : engine::Vec3{};
                engine::Runtime::Get().Frame(1.0f / 60.0f);
            }
            iterationWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            engine::Runtime::Reset();
        }
        state.SetIterationTime(iterationWall);
        wall += iterationWall;
    }
    const double perMinute = wall / static_cast<double>(state.iterations());
    state.counters["x_realtime"] = kGameSeconds / perMinute;
    state.counters["wall_s"] = perMinute;
    state.counters["duels"] = static_cast<double>(duels) / static_cast<double>(state.iterations());
}

BENCHMARK(DuelMatch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

TUMBLEKIN_GAME_BENCHMARK_MAIN();
