/*
 * Sets up a complete world for fighter tests, copies fighters into it and moves it forward.
 * Assets, physics layers and the random seed are in place before the scene loads, and the manager
 * is looked up only after that. A test then spawns its fighters, calls StartMatch, steers with Aim
 * and advances with Run or Steps. The runtime is shared, so only one arena can be in use at a
 * time.
 */
#include "FighterArena.h"

#include <gtest/gtest.h>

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
#include "state/CustomConstants.h"

namespace Tumblekin {

FighterArena::FighterArena(unsigned seed) {
    engine::Runtime::Reset();
    engine::Log::SetQuiet(true);
    CustomConstants::ResetToStartValues();
    engine::Random::Seed(seed);
    engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
    engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
    engine::AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
    // ASSERT_TRUE returns from the function and cannot be used in a constructor, so a failed load
    // is recorded and construction goes on.
    EXPECT_TRUE(engine::Runtime::Get().LoadSceneNow("TestArena"));
    manager_ = CustomGameManager::Instance();
    // The fighters only read the manager's flags; its menus stay out of these tests.
    manager_->SetEnabled(false);
    manager_->currentGameMode = Constants::TwoPlayerMode;
    engine::GameObject* stickObject = engine::CreateGameObject("AimStick");
    stick_ = stickObject->AddComponent<RightJoystick>();
    // The manager holds the same stick that Aim writes to; this is how a test's aim reaches the
    // fighters.
    manager_->rightJoystick = stick_;
    arena_ = engine::CreateGameObject("Arena")->AddComponent<GameBegin>();
    arena_->SetEnabled(false);
    GameBegin::instance = arena_;
    arena_->activeEnemies = 0;
}

// Resetting the runtime ends the world, so fighters returned by the spawn methods must not be used
// after the arena is gone.
FighterArena::~FighterArena() { engine::Runtime::Reset(); }

// Returns null when the template cannot be loaded or instantiated, with a test failure already
// recorded.
Player* FighterArena::Spawn(const std::string& templateName, float x) {
    std::string error;
    auto source = engine::Assets::LoadTemplate("templates/fighters/" + templateName, error);
    EXPECT_TRUE(source) << error;
    if (!source) return nullptr;
    engine::GameObject* root = engine::Instantiate(*source, engine::Vec2{x, 0.05f}, 0.0f);
    EXPECT_TRUE(root);
    return root ? root->GetComponent<Player>() : nullptr;
}

Player* FighterArena::SpawnHuman(const std::string& templateName, float x) {
    Player* fighter = Spawn(templateName, x);
    arena_->Player1 = fighter;
    return fighter;
}

Player* FighterArena::SpawnOpponent(const std::string& templateName, float x) {
    Player* fighter = Spawn(templateName, x);
    arena_->activeStickmanEnemies.emplace_back(fighter);
    // The count and the list grow together; a defeat later lowers the count, from 2 to 1 in the
    // defeat test.
    arena_->activeEnemies += 1;
    return fighter;
}

void FighterArena::StartMatch() { manager_->gameStarted = true; }

// Written straight into the stick with no pointer input. Tests set it once and rely on it holding
// through the steps that follow.
void FighterArena::Aim(engine::Vec2 aim) { stick_->inputVector = engine::Vec3(aim); }

void FighterArena::Run(double seconds) { engine::Runtime::Get().RunFor(seconds); }

// Calls the fixed step directly, which makes the number of steps exact instead of following from
// frame time.
void FighterArena::Steps(int steps) {
    for (int i = 0; i < steps; ++i) engine::Runtime::Get().FixedStep();
}

}  // namespace Tumblekin
