// The hit model through real contacts: a kinematic blade moving at a known speed runs into the
// body part of a small target fighter (a Player with a health bar), in a world without gravity.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "fighters/barre.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"
#include "weapons/CollisionWeapon.h"

namespace Tumblekin {
namespace {

constexpr int kSide1Weapon = 9;
constexpr int kSide1Body = 8;
constexpr int kSide2Body = 11;
constexpr float kDamage = 0.3f;

class HitModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        CustomConstants::ResetToStartValues();
        engine::PhysicsWorld::Install();
        engine::Physics2D::SetGravity({0, 0});
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // The struck part: a 1 x 1 box at the origin on a fighter of its own.
    engine::Rigidbody2D* Target(const std::string& tag, int layer = kSide2Body) {
        engine::GameObject* root = engine::CreateGameObject("Target");
        Player* fighter = root->AddComponent<Player>();
        engine::GameObject* bar = engine::CreateGameObject("Bar");
        bar->transform().SetParent(&root->transform(), false);
        bar_ = bar->AddComponent<barre>();
        engine::GameObject* part = engine::CreateGameObject("Part");
        part->tag = tag;
        part->SetLayer(layer);
        part->transform().SetParent(&root->transform(), false);
        auto* body = part->AddComponent<engine::Rigidbody2D>();
        body->mass = 1.0f;
        part->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
        fighter->healthBar = bar_;
        fighter->Torso2 = body;
        return body;
    }

    // A blade 0.2 wide and `height` tall, its left face `gap` to the left of the target's face,
    // moving right at `speed` (a round blade of radius 0.1 meets a face in one point). Without a wielder it logs a warning and hits anyway.
    CollisionWeapon* Blade(float speed, float height = 0.6f, float gap = 0.05f, bool round = false) {
        engine::GameObject* object = engine::CreateGameObject("Blade");
        object->tag = "arme";
        object->SetLayer(kSide1Weapon);
        object->transform().SetPosition({-0.6f - gap, 0.0f, 0.0f});
        blade_ = object->AddComponent<engine::Rigidbody2D>();
        blade_->SetKinematic(true);
        if (round)
            object->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
        else
            object->AddComponent<engine::BoxCollider2D>()->size = {0.2f, height};
        auto* weapon = object->AddComponent<CollisionWeapon>();
        weapon->AttackOnlyEnnemy = true;
        weapon->BlueObject = true;
        weapon->DAMAGE = kDamage;
        weapon->chocpowerTete = 1.0f;
        weapon->chocpowerMember = 1.0f;
        weapon->chocpowerSmallMember = 1.0f;
        blade_->SetVelocity({speed, 0.0f});
        return weapon;
    }
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Get().FixedStep();
    }
    float Lost() const { return 1.0f - bar_->Hp; }

    barre* bar_ = nullptr;
    engine::Rigidbody2D* blade_ = nullptr;
};

struct TagCase {
    const char* tag;
    float damage;
};

class DamageByTag : public HitModelTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(DamageByTag, OneStrikeTakesTheTagsShareOfTheDamage) {
    Target(GetParam().tag);
    Blade(3.0f);
    Steps(5);
    EXPECT_NEAR(Lost(), GetParam().damage, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Tags, DamageByTag,
                         ::testing::Values(TagCase{"pointfaible", kDamage / 1.5f}, TagCase{"membre", kDamage * 0.5f},
                                           TagCase{"tete", kDamage / 1.2f}, TagCase{"Untagged", 0.0f}),
                         [](const auto& info) { return std::string(info.param.tag); });

struct SideCase {
    const char* name;
    bool attackOnlyEnnemy, blue, red;
    int targetLayer;
    bool hits;
};

class SideFilter : public HitModelTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideFilter, OnlyTheOtherSidesBodiesAreStruck) {
    const SideCase& c = GetParam();
    Target("tete", c.targetLayer);
    CollisionWeapon* weapon = Blade(3.0f);
    weapon->AttackOnlyEnnemy = c.attackOnlyEnnemy;
    weapon->BlueObject = c.blue;
    weapon->RedObject = c.red;
    Steps(5);
    EXPECT_EQ(Lost() > 0.0f, c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SideFilter,
    ::testing::Values(SideCase{"BlueOnRed", true, true, false, kSide2Body, true},
                      SideCase{"BlueOnBlue", true, true, false, kSide1Body, false},
                      SideCase{"RedOnBlue", true, false, true, kSide1Body, true},
                      SideCase{"RedOnRed", true, false, true, kSide2Body, false},
                      SideCase{"NeitherFlagHitsNothing", true, false, false, kSide2Body, false},
                      SideCase{"UnfilteredHitsItsOwnSide", false, false, false, kSide1Body, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The push of a head strike is a force held for one step: (p - blade) x strength x factor. It is
// read as the difference in the head's speed between a strike with the factor at 1 and at 0.
class HeadPush : public HitModelTest {
protected:
    float PushedSpeed(float factor, bool round) {
        SetUp();
        engine::Rigidbody2D* head = Target("tete");
        CollisionWeapon* weapon = Blade(3.0f, 0.6f, 0.05f, round);
        weapon->chocpowerTete = factor;
        Steps(4);
        return head->velocity().x;
    }
};

TEST_F(HeadPush, OneContactPointPushesWithStrengthSixty) {
    // The round blade touches 0.1 from its centre.
    const float pushed = PushedSpeed(1.0f, true) - PushedSpeed(0.0f, true);
    // Δv = 0.1 m x 60 x 1 x 0.02 s / 1 kg, give or take where the point sits on the face.
    EXPECT_NEAR(pushed, 0.1f * 60.0f * 0.02f, 0.05f);
}

TEST_F(HeadPush, TwoContactPointsPushTwiceTheSecondTimeWithSeventy) {
    const float pushed = PushedSpeed(1.0f, false) - PushedSpeed(0.0f, false);
    // Two points 0.3 above and below the centre line: their y offsets cancel, x offsets add up.
    EXPECT_NEAR(pushed, 0.1f * (60.0f + 70.0f) * 0.02f, 0.08f);
}

// A clash jars the human fighter's weapon arm by half the strength of the blow, which is capped
// at 200, whichever fighter's weapon struck: the weapon reports the clash and the match answers it.
// A second contact point of the same clash jars again with the strength raised by 30, up to 80.
struct ClashCase {
    const char* name;
    float speed;
    bool onePoint;
    float armStun;
};

class ClashStun : public HitModelTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(ClashStun, TheHumanFightersArmIsJarredByHalfTheStrength) {
    GameBegin* arena = engine::CreateGameObject("Arena")->AddComponent<GameBegin>();
    engine::GameObject* human = engine::CreateGameObject("Human");
    Player* fighter = human->AddComponent<Player>();
    fighter->playerDirection = human->AddComponent<PlayerDirection>();
    arena->Player1 = fighter;
    Target("arme");
    Blade(GetParam().speed, 0.6f, 0.05f, GetParam().onePoint);
    Steps(4);
    EXPECT_NEAR(fighter->playerDirection->stunBras, GetParam().armStun, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ClashStun,
                         ::testing::Values(ClashCase{"OnePointAtThreeUnitsPerSecond", 3.0f, true, 15.0f},
                                           ClashCase{"OnePointAtTwentyFiveHitsTheCap", 25.0f, true, 100.0f},
                                           ClashCase{"TwoPointsAtTwentyFiveLastOneRaised", 25.0f, false, 40.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class EnterCounter : public engine::Component {
public:
    const char* TypeName() const override { return "EnterCounter"; }
    void OnCollisionEnter2D(engine::Collision2D&) override { ++enters; }
    int enters = 0;
};

// Timers after a full hit: 5 steps of nothing, then 5 of damage without push or re-arm, then a
// full hit again. The blade backs off and comes back; the timers say where in the cycle it is.
TEST_F(HitModelTest, ContactsAfterAFullHitFollowTheFiveAndTenStepTimers) {
    engine::Rigidbody2D* head = Target("tete");
    auto* counter = head->gameObject().AddComponent<EnterCounter>();
    CollisionWeapon* weapon = Blade(3.0f);
    Steps(3);
    ASSERT_EQ(counter->enters, 1);
    ASSERT_NEAR(Lost(), kDamage / 1.2f, 1e-5f);
    // Backs off, waits until the damage timer reads `untilTimer`, then touches again.
    auto touchAgain = [&](int untilTimer) {
        const int enters = counter->enters;
        const float before = Lost();
        blade_->SetVelocity({-6.0f, 0.0f});
        head->SetVelocity({0.0f, 0.0f});
        Steps(1);
        blade_->SetVelocity({0.0f, 0.0f});
        while (weapon->TimeCollision > untilTimer + 2) Steps(1);
        blade_->SetVelocity({6.0f, 0.0f});
        for (int step = 0; step < 20 && counter->enters == enters; ++step) Steps(1);
        EXPECT_EQ(counter->enters, enters + 1) << "touched again";
        blade_->SetVelocity({0.0f, 0.0f});
        return Lost() - before;
    };
    EXPECT_NEAR(touchAgain(4), 0.0f, 1e-6f) << "within 5 steps of the hit nothing";
    EXPECT_NEAR(touchAgain(-1), kDamage / 1.2f, 1e-5f) << "steps 6 to 10: damage";
    EXPECT_LT(weapon->TimeCollision, 0) << "without re-arming";
    EXPECT_GE(weapon->TimeReCollision, 0.0f);
    while (weapon->TimeReCollision >= 0.0f) Steps(1);
    EXPECT_NEAR(touchAgain(weapon->TimeCollision), kDamage / 1.2f, 1e-5f) << "from step 11 a full hit";
    EXPECT_GE(weapon->TimeCollision, 3) << "re-armed";
}

// A blade lying in a fallen fighter starts touching several parts in one step: one blow, one damage.
TEST_F(HitModelTest, SeveralPartsStruckInOneStepOfTheDamageWindowCostOneDamage) {
    Target("tete");
    engine::GameObject* second = engine::CreateGameObject("Second");
    second->tag = "membre";
    second->SetLayer(kSide2Body);
    second->transform().SetParent(&bar_->transform().parent()->gameObject().transform(), false);
    second->transform().SetPosition({0.0f, 1.2f, 0.0f});
    second->AddComponent<engine::Rigidbody2D>();
    second->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
    CollisionWeapon* weapon = Blade(0.0f, 2.0f, 0.5f);
    weapon->TimeCollision = -1;
    weapon->TimeReCollision = 4.0f;  // in the window: damage without push
    blade_->SetVelocity({30.0f, 0.0f});
    Steps(2);
    EXPECT_NEAR(Lost(), kDamage / 1.2f, 1e-5f);
}

}  // namespace
}  // namespace Tumblekin
