#pragma once

// A headless arena for the melee and random-power weapon tests: a fresh world with physics and
// the real layers, the test arena scene, a game manager with an aim stick, and fighters copied
// from the real templates with a weapon copied from its real template.

#include <gtest/gtest.h>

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
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponMount.h"

namespace Tumblekin {

class MeleeArena : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        CustomConstants::ResetToStartValues();
        engine::Random::Seed(7);
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
        engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
        engine::AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
        ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("TestArena"));
        manager_ = CustomGameManager::Instance();
        manager_->SetEnabled(false);
        manager_->currentGameMode = Constants::TwoPlayerMode;
        manager_->gameStarted = true;
        stick_ = engine::CreateGameObject("AimStick")->AddComponent<RightJoystick>();
        manager_->rightJoystick = stick_;
        arena_ = engine::CreateGameObject("Arena")->AddComponent<GameBegin>();
        arena_->SetEnabled(false);
        GameBegin::instance = arena_;
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static std::shared_ptr<engine::Template> Load(const std::string& name) {
        std::string error;
        auto source = engine::Assets::LoadTemplate(name, error);
        EXPECT_TRUE(source) << error;
        return source;
    }

    Player* SpawnFighter(const std::string& fighterTemplate, float x) {
        auto source = Load("templates/fighters/" + fighterTemplate);
        if (!source) return nullptr;
        engine::GameObject* root = engine::Instantiate(*source, engine::Vec2{x, 0.05f}, 0.0f);
        return root ? root->GetComponent<Player>() : nullptr;
    }

    // The human fighter holding the weapon of a template ("templates/weapons/melee/Axe").
    template <class W> W* Arm(const std::string& weaponTemplate, float x = 0.0f) {
        human_ = SpawnFighter("Stickman", x);
        if (!human_) return nullptr;
        arena_->Player1 = human_;
        auto source = Load(weaponTemplate);
        if (!source) return nullptr;
        engine::GameObject* copy = engine::Instantiate(*source, human_->transform().root());
        if (!copy) return nullptr;
        WeaponMount::Attach(*copy, *human_);
        W* weapon = copy->GetComponentInChildren<W>(true);
        Steps(1);  // starts everything
        return weapon;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Get().FixedStep();
    }

    void Aim(engine::Vec2 aim, bool touching) {
        stick_->inputVector = engine::Vec3(aim);
        stick_->IsTouching = touching;
    }

    // Past the warm-up, then the stick pushed and let go at the centre: the release step runs last.
    void WarmUp(WeaponBase& weapon) {
        while (weapon.timeFirsAtt <= WeaponBase::kWarmUpSteps) Steps(1);
    }
    void ArmAndRelease() {
        Aim({0.25f, 0.0f}, true);
        Steps(1);
        Aim({}, false);
        Steps(1);
    }

    CustomGameManager* manager_ = nullptr;
    RightJoystick* stick_ = nullptr;
    GameBegin* arena_ = nullptr;
    Player* human_ = nullptr;
};

}  // namespace Tumblekin
