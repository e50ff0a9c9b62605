#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/EpeDoublePlayer.h"
#include "weapons/Sword.h"
#include "weapons/WeaponBase.h"

namespace Tumblekin {
namespace {

// The plainest member of the family: the standard cycle with a 200-step special that does nothing.
class CycleProbe : public WeaponBase {
public:
    const char* TypeName() const override { return "CycleProbe"; }
};

// A weapon with the standard cycle, its aim stick and (for the computer case) a steering.
class WeaponCycle : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::GameObject* stickObject = engine::CreateGameObject("Stick");
        stick = stickObject->AddComponent<RightJoystick>();
        engine::GameObject* weaponObject = engine::CreateGameObject("Weapon");
        weaponObject->AddComponent<engine::Rigidbody2D>();
        weapon = weaponObject->AddComponent<CycleProbe>();
        weapon->rightJoystick = stick;
    }
    void TearDown() override { engine::Runtime::Reset(); }

    void Hold(engine::Vec2 aim, bool touching) {
        stick->inputVector = {aim.x, aim.y, 0.0f};
        stick->IsTouching = touching;
    }
    // Steps with the stick fully deflected until the warm-up is over.
    void WarmUp() {
        Hold({0.25f, 0.0f}, true);
        for (int i = 0; i < WeaponBase::kWarmUpSteps + 1; ++i) weapon->Step();
    }
    bool FiredThisStep() {
        const int before = weapon->Cooldown;
        weapon->Step();
        return weapon->Cooldown > before;
    }

    RightJoystick* stick = nullptr;
    CycleProbe* weapon = nullptr;
};

TEST_F(WeaponCycle, NothingArmsInTheFirstHundredSteps) {
    Hold({0.25f, 0.0f}, true);
    for (int i = 0; i < WeaponBase::kWarmUpSteps; ++i) weapon->Step();
    EXPECT_FALSE(weapon->PowerhitReady);
    weapon->Step();  // step 101
    EXPECT_TRUE(weapon->PowerhitReady);
}

TEST_F(WeaponCycle, FingerThroughTheCentreDoesNotFireLiftingItDoes) {
    WarmUp();
    Hold({0.0f, 0.0f}, true);  // back at the centre, finger still down
    EXPECT_FALSE(FiredThisStep());
    EXPECT_TRUE(weapon->PowerhitReady);
    Hold({0.0f, 0.0f}, false);  // finger lifted
    EXPECT_TRUE(FiredThisStep());
    EXPECT_EQ(weapon->Cooldown, 200);
    EXPECT_FALSE(weapon->PowerhitReady);
}

TEST_F(WeaponCycle, NoArmingWhileTheCooldownRuns) {
    WarmUp();
    Hold({0.0f, 0.0f}, false);
    ASSERT_TRUE(FiredThisStep());
    Hold({0.25f, 0.0f}, true);
    for (int i = 0; i < 199; ++i) weapon->Step();  // Cooldown 200 -> 1
    EXPECT_FALSE(weapon->PowerhitReady);
    weapon->Step();  // Cooldown 0
    EXPECT_TRUE(weapon->PowerhitReady);
}

// Any deflection arms, because the aim is normalised before the test.
TEST_F(WeaponCycle, TinyDeflectionArms) {
    WarmUp();
    weapon->PowerhitReady = false;
    Hold({0.01f, 0.0f}, true);
    weapon->Step();
    EXPECT_TRUE(weapon->PowerhitReady);
}

TEST_F(WeaponCycle, ComputerFiresWhenItsAimIsZeroWhateverItsTouchFlag) {
    engine::GameObject* steeringObject = engine::CreateGameObject("Steering");
    auto* steering = steeringObject->AddComponent<PlayerDirection>();
    steering->AI = true;
    weapon->PlayerOneOrTwo = true;
    weapon->DirPlayer = steering;
    steering->direction = {1.0f, 0.0f};
    for (int i = 0; i < WeaponBase::kWarmUpSteps + 1; ++i) weapon->Step();
    ASSERT_TRUE(weapon->PowerhitReady);
    steering->direction = {};
    Hold({0.25f, 0.0f}, true);  // the human's stick is ignored
    EXPECT_TRUE(FiredThisStep());
}

// In an AI-against-AI bout the blue fighter is handed to the computer; its weapon used to wait
// for a stick nobody touched, so it hung limp and never fired.
TEST_F(WeaponCycle, ABlueFighterUnderTheComputerAimsItsWeaponWithTheComputersAim) {
    engine::GameObject* root = engine::CreateGameObject("Player");
    auto* fighter = root->AddComponent<Player>();
    auto* steering = root->AddComponent<PlayerDirection>();
    fighter->playerDirection = steering;
    weapon->transform().SetParent(&root->transform());
    steering->AiMaster = true;
    steering->AI = true;
    weapon->Start();
    steering->direction = {0.0f, 1.0f};
    Hold({0.25f, 0.0f}, true);  // the stick is ignored
    weapon->Step();
    EXPECT_EQ(weapon->direction, (engine::Vec2{0.0f, 1.0f}));

    steering->AiMaster = false;  // the player's own fighter: the stick aims
    steering->AI = false;
    weapon->Step();
    EXPECT_EQ(weapon->direction, (engine::Vec2{1.0f, 0.0f}));
}

TEST(HitModelRules, SideFilter) {
    engine::Runtime::Reset();
    CollisionWeapon* hits = engine::CreateGameObject("Blade")->AddComponent<CollisionWeapon>();
    struct Case { bool only, blue, red; int layer; bool strikes; };
    const Case cases[] = {
        {false, false, false, 8, true},  {false, false, false, 11, true}, {true, true, false, 11, true},
        {true, true, false, 8, false},   {true, false, true, 8, true},    {true, false, true, 11, false},
        {true, false, false, 8, false},  {true, false, false, 11, false},
    };
    for (const Case& c : cases) {
        hits->AttackOnlyEnnemy = c.only;
        hits->BlueObject = c.blue;
        hits->RedObject = c.red;
        EXPECT_EQ(hits->MayStrikeLayer(c.layer), c.strikes) << c.only << c.blue << c.red << " layer " << c.layer;
    }
    engine::Runtime::Reset();
}

TEST(HitModelRules, DamageByPartStruck) {
    engine::Runtime::Reset();
    CollisionWeapon* hits = engine::CreateGameObject("Blade")->AddComponent<CollisionWeapon>();
    hits->DAMAGE = 0.12f;
    EXPECT_FLOAT_EQ(hits->DamageForTag("pointfaible"), 0.12f / 1.5f);
    EXPECT_FLOAT_EQ(hits->DamageForTag("membre"), 0.06f);
    EXPECT_FLOAT_EQ(hits->DamageForTag("tete"), 0.1f);
    EXPECT_EQ(hits->DamageForTag("arme"), 0.0f);
    EXPECT_EQ(hits->DamageForTag("Untagged"), 0.0f);
    engine::Runtime::Reset();
}

// A full bar is ten charge steps (0.7 s + 9 x 0.4 s of real time); a release before does nothing.
TEST(ChargeBar, SwordNeedsTenChargeSteps) {
    engine::Runtime::Reset();
    Sword* sword = engine::CreateGameObject("Sword")->AddComponent<Sword>();
    for (int i = 0; i < 9; ++i) sword->ChargeStep();
    EXPECT_FALSE(sword->BarFull());
    sword->ChargeStep();
    EXPECT_TRUE(sword->BarFull());
    sword->ChargeStep();
    EXPECT_FLOAT_EQ(sword->Propulsion, Sword::kFullBar);  // held at the floor
    engine::Runtime::Reset();
}

TEST(ChargeBar, DuelSwordFiresFromMinusThreePointOne) {
    EXPECT_EQ(EpeDoublePlayer::ClashSteps(15.0f), 10);
    EXPECT_EQ(EpeDoublePlayer::ClashSteps(3.75f), 2);  // 2.5 rounds to even
    EXPECT_EQ(EpeDoublePlayer::ClashSteps(500.0f), 70);
    EXPECT_FLOAT_EQ(EpeDoublePlayer::StrengthFor("membre", 15.0f), 6.5f);
    EXPECT_FLOAT_EQ(EpeDoublePlayer::StrengthFor("tete", 10.0f), 7.5f);
    EXPECT_FLOAT_EQ(EpeDoublePlayer::StrengthFor("pointfaible", 14.0f), 2.0f);
}

}  // namespace
}  // namespace Tumblekin
