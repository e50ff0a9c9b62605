/*
 * Checks the ranged weapons step by step: when shots leave, how long cooldowns last and when side
 * effects such as ghost layers or recoil end. The fixture builds a fighter, a stick and a pool of
 * inert projectiles by hand, so a shot is seen simply as a pool member becoming active. A weapon
 * first needs its warm-up; then a held stick arms the special and lifting it fires in the next
 * step. The grappling hook tests extend the fixture, and the last test loads the real templates
 * from the catalogue instead of hand-built weapons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"
#include "state/CustomConstants.h"
#include "weapons/Arc.h"
#include "weapons/Bazouka.h"
#include "weapons/Boomerang.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/Gun.h"
#include "weapons/PortalGun.h"
#include "weapons/Shuriken.h"
#include "weapons/WeaponCatalog.h"
#include "weapons/grappin.h"

namespace Tumblekin {
namespace {

// A weightless fighter in an empty world holding one weapon (fighter root > holder > weapon), an
// aim stick and a running match. Fired objects are plain weightless bodies.
class RangedWeapons : public ::testing::Test {
protected:
    // Runtime::Reset comes first so that nothing from an earlier test remains, and the physics
    // world and gravity are set before any body exists. The manager is disabled but marked as
    // started: its own updates stay out of the way while weapons see a running match. The stick is
    // handed over through manager->rightJoystick, the one link to it made here.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        CustomConstants::isSoundOn = false;
        CustomGameManager* manager = CustomGameManager::Instance();
        manager->SetEnabled(false);
        manager->gameStarted = true;
        stick = engine::CreateGameObject("Stick")->AddComponent<RightJoystick>();
        manager->rightJoystick = stick;

        fighterRoot = engine::CreateGameObject("Fighter");
        fighter = fighterRoot->AddComponent<Player>();
        fighter->Hand1 = Body("Hand1", fighterRoot, {0.0f, 0.0f}, 8);
        fighter->Torso1 = Body("Torso1", fighterRoot, {0.0f, 1.0f}, 8);
        holder = engine::CreateGameObject("Holder");
        holder->transform().SetParent(&fighterRoot->transform(), false);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // Builds a body with a collider and a sprite under the given parent. In these tests layer 8 is
    // the fighter's, 9 the weapon's and 20 the one for projectiles and for a fighter in ghost
    // state.
    engine::Rigidbody2D* Body(const std::string& name, engine::GameObject* parent, engine::Vec2 at, int layer) {
        engine::GameObject* object = engine::CreateGameObject(name);
        object->transform().SetParent(&parent->transform(), false);
        object->transform().SetPosition(engine::Vec3(at));
        object->SetLayer(layer);
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        object->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
        object->AddComponent<engine::SpriteRenderer>();
        return body;
    }
    // The weapon script is added last, so its body, collider and sprite are already there when it
    // starts.
    template <class T> T* Weapon(engine::Vec2 at = {0.0f, 0.0f}) {
        engine::Rigidbody2D* body = Body("Weapon", holder, at, 9);
        body->gameObject().tag = "arme";
        return body->gameObject().AddComponent<T>();
    }
    // Inactive weightless projectiles that stay out once fired.
    EffectObjects::Pool Pool(int size, const std::string& name = "Shot") {
        EffectObjects::Pool pool;
        for (int i = 0; i < size; ++i) {
            // Members are lined up far below the fighter, at y -50, -51, -52 and so on, so that
            // they touch neither the fighter nor each other. They carry no script that would
            // switch them off again; a test that wants one back does it itself.
            engine::Rigidbody2D* body = Body(name + std::to_string(i), holder, {0.0f, -50.0f - i}, 20);
            body->gameObject().SetActive(false);
            pool.emplace_back(&body->gameObject());
        }
        return pool;
    }
    static int ActiveCount(const EffectObjects::Pool& pool) {
        int active = 0;
        for (const auto& member : pool) active += member->activeSelf() ? 1 : 0;
        return active;
    }

    // Position and touch are set together, as a weapon may look at either; Lift clears both.
    void Hold(engine::Vec2 aim) {
        stick->inputVector = {aim.x, aim.y, 0.0f};
        stick->IsTouching = true;
    }
    void Lift() {
        stick->inputVector = {};
        stick->IsTouching = false;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Get().FixedStep();
    }
    // Aims through the warm-up, then lets go: the next step fires the armed special.
    void WarmUpAndArm(engine::Vec2 aim = {0.25f, 0.0f}) {
        Hold(aim);
        // The extra step is the one in which the ready weapon sees the aim and arms. The firing
        // step is left to the caller, who usually follows with Steps(1).
        Steps(WeaponBase::kWarmUpSteps + 1);
        Lift();
    }
    // For a weapon that is already warm and whose cooldown has run out: one step arms it and one
    // fires, so on return the special has gone off and its cooldown is set.
    void ArmAndRelease(engine::Vec2 aim = {0.25f, 0.0f}) {
        Hold(aim);
        Steps(1);
        Lift();
        Steps(1);
    }

    // The runtime owns these objects; the pointers are valid until TearDown resets it.
    RightJoystick* stick = nullptr;
    engine::GameObject* fighterRoot = nullptr;
    Player* fighter = nullptr;
    engine::GameObject* holder = nullptr;
};

// The steps (counted from the first) in which a new member of the pool went out.
std::vector<int> ShotSteps(const EffectObjects::Pool& pool, int steps, const std::function<void(int)>& each = {}) {
    // A shot is a rise in the number of active members. The count starts from 0, so the pool must
    // be inactive at the start, and several members leaving in one step give one entry. The
    // callback runs before the step; a member it switches off lowers the count, so it should do so
    // in a step without a shot.
    std::vector<int> shots;
    int before = 0;
    for (int step = 1; step <= steps; ++step) {
        if (each) each(step);
        engine::Runtime::Get().FixedStep();
        int now = 0;
        for (const auto& member : pool) now += member->activeSelf() ? 1 : 0;
        if (now > before) shots.push_back(step);
        before = now;
    }
    return shots;
}

TEST_F(RangedWeapons, GunFiresEveryFortyStepsAndReloadsAfterTheFourthBullet) {
    Gun* gun = Weapon<Gun>();
    gun->arrow = Pool(8);
    // Sets the gap after the fourth bullet: 101, 141, 181 and 221 are 40 apart, then 221 + 100 =
    // 321. The pool of 8 is larger than the five shots, so the gap cannot come from a lack of
    // bullets.
    gun->reloadTimeCheck = 100;
    Hold({0.25f, 0.0f});
    // The interval counts from the start, so the first bullet leaves as soon as the warm-up ends.
    EXPECT_EQ(ShotSteps(gun->arrow, 330), (std::vector<int>{101, 141, 181, 221, 321}));
    // Five bullets have left but one is counted, so the reload starts the count again.
    EXPECT_EQ(gun->ShootNumber, 1);
}

TEST_F(RangedWeapons, GunDoesNotShootWhileTheStickRests) {
    Gun* gun = Weapon<Gun>();
    gun->arrow = Pool(4);
    Lift();
    // 200 steps go well past the warm-up, after which a held stick would have fired at 101 and
    // 141.
    EXPECT_TRUE(ShotSteps(gun->arrow, 200).empty());
}

TEST_F(RangedWeapons, FullPoolFiresNothingAndStillSpendsTheInterval) {
    Gun* gun = Weapon<Gun>();
    gun->arrow = Pool(2);
    Hold({0.25f, 0.0f});
    // Both bullets stay out; the attempt at 181 finds none. One comes back at 190, but the next shot
    // still waits a full interval from the failed attempt.
    const auto shots = ShotSteps(gun->arrow, 230, [&](int step) {
        if (step == 190) gun->arrow[0]->SetActive(false);
    });
    EXPECT_EQ(shots, (std::vector<int>{101, 141, 221}));
}

TEST_F(RangedWeapons, GunSpecialFansThreeBigBulletsAndWaitsItsCooldown) {
    Gun* gun = Weapon<Gun>();
    EffectObjects::Pool big = Pool(3, "Big");
    gun->SuperBullet = big[0];
    gun->SuperBullet1 = big[1];
    gun->SuperBullet2 = big[2];
    WarmUpAndArm();
    Steps(1);
    EXPECT_EQ(ActiveCount(big), 3);
    EXPECT_EQ(gun->Cooldown, 190);
    // The angles are measured from the middle bullet, so the check does not depend on the aim.
    const float middle = big[0]->transform().rotation();
    EXPECT_NEAR(big[1]->transform().rotation() - middle, 10.0f, 0.01f);
    EXPECT_NEAR(big[2]->transform().rotation() - middle, -10.0f, 0.01f);
}

TEST_F(RangedWeapons, BowShootsEveryFiftyStepsWhileHeldAndItsDashHasItsOwnCooldown) {
    Arc* bow = Weapon<Arc>();
    bow->SuperBullet = Pool(6, "Arrow");
    Hold({0.25f, 0.0f});
    EXPECT_EQ(ShotSteps(bow->SuperBullet, 160), (std::vector<int>{101, 151}));
    // A shot sets the shot spacing, which does not stop the ghost dash.
    ASSERT_GT(bow->Cooldown, 0);
    // The bow was armed while the stick was held, so lifting it releases the dash although
    // Cooldown is still running.
    Lift();
    Steps(1);
    EXPECT_EQ(bow->CooldownUlt, Arc::kUltCooldown);
    engine::GameObject& torso = fighter->Torso1->gameObject();
    EXPECT_EQ(torso.layer(), 20);
    // The dash set CooldownUlt to 200 in the step before; 59 steps bring it to 141, the last value
    // at which the torso is still a ghost.
    Steps(59);
    EXPECT_EQ(torso.layer(), 20);
    Steps(1);  // CooldownUlt 141 -> 140: the ghost dash ends
    EXPECT_EQ(torso.layer(), 8);
    EXPECT_EQ(bow->gameObject().layer(), 9);  // the bow itself never left its weapon layer
}

// One aim with the recoil kind it must select and the least number of steps in which the shooter
// must be carried.
struct RecoilCase {
    engine::Vec2 aim;
    int powerRecul;
    int carriedSteps;
};

class BazookaRecoil : public RangedWeapons, public ::testing::WithParamInterface<RecoilCase> {};

TEST_P(BazookaRecoil, SteepDownShotLiftsTheShooterForTenStepsOtherwisePushesBackForFive) {
    Bazouka* bazooka = Weapon<Bazouka>();
    bazooka->speed = 10.0f;
    EffectObjects::Pool shot = Pool(1, "Banana");
    bazooka->SuperBullet = shot[0];
    Hold(GetParam().aim);
    Steps(WeaponBase::kWarmUpSteps + 1);
    Lift();
    int moved = 0;
    // Fifteen steps cover the longer recoil of ten. The first one fires and sets the cooldown to
    // 220, the other 14 count it down, hence 220 - 14 = 206 below.
    for (int i = 0; i < 15; ++i) {
        const engine::Vec2 before = bazooka->rb->position();
        Steps(1);
        // The threshold of 0.05 per step leaves out small jitter.
        if (engine::Vec2::Distance(before, bazooka->rb->position()) > 0.05f) moved += 1;
    }
    EXPECT_EQ(bazooka->PowerRecul, GetParam().powerRecul);
    EXPECT_TRUE(shot[0]->activeSelf());
    // A lower bound, because without gravity the body may glide on after the push has ended.
    EXPECT_GE(moved, GetParam().carriedSteps);
    EXPECT_EQ(bazooka->Cooldown, 220 - 14);
}

// Straight down gives the rocket jump with ten carried steps, sideways the push back with five.
INSTANTIATE_TEST_SUITE_P(Aims, BazookaRecoil,
                         ::testing::Values(RecoilCase{{0.0f, -0.25f}, Bazouka::kRocketJump, 10},
                                           RecoilCase{{0.25f, 0.0f}, Bazouka::kPushBack, 5}));

TEST_F(RangedWeapons, ShurikenThrowsThreeStarsThenTheFourthReleaseIsTheFinale) {
    Shuriken* shuriken = Weapon<Shuriken>();
    EffectObjects::Pool star = Pool(1, "Star");
    shuriken->Montagne = star[0];
    // Read before the first throw, as the value that must return when the finale is over.
    const float arm = shuriken->maniment;
    WarmUpAndArm();
    Steps(1);
    // Each pass checks the throw already made, waits out its cooldown and releases again. The
    // releases at the end of passes 1 and 2 are throws two and three; the one at the end of pass 3
    // is the finale.
    for (int thrown = 1; thrown <= 3; ++thrown) {
        EXPECT_EQ(shuriken->NumberShuriken, thrown);
        EXPECT_EQ(shuriken->Cooldown, Shuriken::kThrowCooldown);
        // The pool has a single star, so it must be free for the next throw. It also lets the
        // check after the loop show that the finale throws no star.
        star[0]->SetActive(false);
        Steps(Shuriken::kThrowCooldown);
        ArmAndRelease();
    }
    EXPECT_EQ(shuriken->NumberShuriken, 0);
    EXPECT_EQ(shuriken->Cooldown, Shuriken::kFinaleCooldown);
    EXPECT_FALSE(star[0]->activeSelf());
    EXPECT_FLOAT_EQ(shuriken->maniment, arm * Shuriken::kFinaleArmBoost);
    EXPECT_EQ(fighter->Torso1->gameObject().layer(), 20);
    // The boost and the ghost layer last while FireCooldown is 3 or more, so the test stops at the
    // last boosted step and then takes one more.
    Steps(Shuriken::kFinaleSteps - 3);  // FireCooldown 120 -> 3
    EXPECT_FLOAT_EQ(shuriken->maniment, arm * Shuriken::kFinaleArmBoost);
    Steps(1);  // 3 -> 2: the fighter is back
    EXPECT_FLOAT_EQ(shuriken->maniment, arm);
    EXPECT_EQ(fighter->Torso1->gameObject().layer(), 8);
}

TEST_F(RangedWeapons, BoomerangIsCaughtOnlyAfterTwentyStepsOfFlight) {
    Boomerang* boomerang = Weapon<Boomerang>({0.5f, 0.0f});
    auto* grab = boomerang->gameObject().AddComponent<engine::HingeJoint2D>();
    // The hinge ties the boomerang to the hand at the start; throwing has to let go of it and
    // catching has to restore it.
    grab->connectedBody = fighter->Hand1.Get();
    boomerang->BoomGrab = grab;
    auto* hits = boomerang->gameObject().AddComponent<CollisionWeapon>();
    boomerang->retrunspeed = 0.0f;  // it stays beside the hand, well within catching distance
    boomerang->speed = 0.0f;
    WarmUpAndArm();
    Steps(1);
    ASSERT_FALSE(boomerang->Held());
    // In flight the boomerang hits harder, 0.15 and 13 against 0.145 and 11.5 in the hand, so both
    // values must change with the throw and again with the catch.
    EXPECT_FLOAT_EQ(hits->DAMAGE, 0.15f);
    EXPECT_FLOAT_EQ(hits->chocpowerWeapon, 13.0f);
    // The boomerang is within reach the whole time, so only the flight count delays the catch: not
    // yet after 19 steps, caught in the 20th.
    Steps(Boomerang::kCatchAfterSteps - 1);
    EXPECT_FALSE(boomerang->Held());
    Steps(1);
    EXPECT_TRUE(boomerang->Held());
    EXPECT_FLOAT_EQ(hits->DAMAGE, 0.145f);
    EXPECT_FLOAT_EQ(hits->chocpowerWeapon, 11.5f);
}

TEST_F(RangedWeapons, FarBoomerangGetsAReturnKickEveryThirtySevenSteps) {
    Boomerang* boomerang = Weapon<Boomerang>({0.5f, 0.0f});
    auto* grab = boomerang->gameObject().AddComponent<engine::HingeJoint2D>();
    grab->connectedBody = fighter->Hand1.Get();
    boomerang->BoomGrab = grab;
    boomerang->retrunspeed = 0.0f;
    boomerang->speed = 0.0f;
    WarmUpAndArm();
    Steps(1);
    // 30 units away the hand cannot catch it, and with a zero return speed the kicks do not bring
    // it closer during the 120 steps.
    boomerang->rb->SetPosition({30.0f, 0.0f});
    boomerang->timeRecoverBoomerang = 40;  // as after striking a weapon
    std::vector<int> kicks;
    for (int step = 1; step <= 120; ++step) {
        const int before = boomerang->timeRecoverBoomerang;
        Steps(1);
        // The timer falls by one per step and rises only when a kick restarts it. From 40 it reads
        // 3 after 37 steps, and step 38 kicks.
        if (boomerang->timeRecoverBoomerang > before) kicks.push_back(step);
    }
    EXPECT_EQ(kicks, (std::vector<int>{38, 75, 112}));  // 40 -> 3 is the first kick, then every 37
    EXPECT_FALSE(boomerang->Held());
}

TEST_F(RangedWeapons, PortalGunFiresTheSecondPortalFirstThenAlternates) {
    PortalGun* gun = Weapon<PortalGun>();
    EffectObjects::Pool portals = Pool(2, "Portal");
    gun->SuperBullet1 = portals[0];
    gun->SuperBullet2 = portals[1];
    WarmUpAndArm();
    Steps(1);
    EXPECT_FALSE(portals[0]->activeSelf());
    EXPECT_TRUE(portals[1]->activeSelf());
    EXPECT_EQ(gun->Cooldown, 20);
    // The pool put the portal under the holder, so this parent was set by the shot.
    EXPECT_EQ(portals[1]->transform().parent(), &fighterRoot->transform());
    // Runs down the cooldown of 20, without which the next release would not fire.
    Steps(20);
    ArmAndRelease();
    EXPECT_TRUE(portals[0]->activeSelf());
    EXPECT_EQ(gun->TimePortal, 0);
}

// The hook, its resting twin held in the hand and its rope.
class GrapplingHook : public RangedWeapons {
protected:
    // The base SetUp has to run first, since Body and Weapon need the holder and the hook needs
    // the fighter's hand. The hook and its resting twin start at the same place, 0.3 from the
    // hand.
    void SetUp() override {
        RangedWeapons::SetUp();
        engine::Rigidbody2D* rest = Body("GrabStatic", holder, {0.3f, 0.0f}, 9);
        hook = Weapon<grappin>({0.3f, 0.0f});
        hook->GrabStatic = &rest->gameObject();
        hook->speed = -40.0f;
        hook->shoot = 10.0f;
        hook->bras = fighter->Hand1;
        // The fighter's hand hangs free so that the rope can draw it.
        fighter->Torso1->gameObject().SetActive(false);
    }
    grappin* hook = nullptr;
};

TEST_F(GrapplingHook, HookInFlightIsStowedWhenItsFlightTimeRunsOut) {
    // Aimed upwards, where nothing stands in the way, so only the flight time can end the flight.
    WarmUpAndArm({0.0f, 0.25f});
    Steps(1);
    ASSERT_FALSE(hook->isGrab);
    EXPECT_EQ(hook->rb->constraints, engine::RigidbodyConstraints2D::None);
    // Counted after the firing step: the hook is still out after kFlightSteps - 3 steps and stowed
    // one step later.
    Steps(grappin::kFlightSteps - 3);
    EXPECT_FALSE(hook->isGrab);
    Steps(1);
    EXPECT_TRUE(hook->isGrab);
    EXPECT_EQ(hook->rb->constraints, engine::RigidbodyConstraints2D::FreezeAll);
}

TEST_F(GrapplingHook, HookStuckInAWallReelsTheHandInAndIsStowedNearIt) {
    engine::GameObject* wall = engine::CreateGameObject("Wall");
    wall->tag = "mur";
    wall->SetLayer(10);
    wall->transform().SetPosition({6.0f, 0.0f, 0.0f});
    // The wall is 1 wide and centred on x = 6, so the hook flying to the right meets its face at x
    // = 5.5.
    wall->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 20.0f};
    WarmUpAndArm({0.25f, 0.0f});
    int stuckAt = -1;
    // The loop ends in the very step in which GrabCount becomes positive. That matters for the
    // check below, which needs the count as first set, before the pull uses it up.
    for (int step = 1; step <= 60 && stuckAt < 0; ++step) {
        Steps(1);
        if (hook->GrabCount > 0) stuckAt = step;
    }
    ASSERT_GT(stuckAt, 0) << "the hook never stuck";
    // 100 steps of pull per unit of distance (rounded) at the moment it stuck.
    EXPECT_EQ(hook->GrabCount % grappin::kPullStepsPerUnit, 0);
    EXPECT_LE(hook->GrabCount, 6 * grappin::kPullStepsPerUnit);
    // The limit of 400 steps makes a hook that is never stowed fail the check instead of hanging
    // the test.
    for (int step = 0; step < 400 && !hook->isGrab; ++step) Steps(1);
    EXPECT_TRUE(hook->isGrab);
    // The hand started at x = 0, so it must have been drawn a good part of the way to the wall.
    EXPECT_GT(fighter->Hand1->position().x, 2.5f);
}

// Every ranged weapon of the catalogue, as the human's template and as the opponents' part: it
// loads, carries the catalogue's class on the right side, and fires its special without faults.
TEST_F(RangedWeapons, CatalogTemplatesCarryTheirClassAndFire) {
    // Both asset roots must be set before the first LoadTemplate, as this is the one test here
    // that reads templates from disk.
    engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
    engine::AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
    fighterRoot->tag = "Player1";
    int checked = 0;
    for (const WeaponCatalog::Entry& entry : WeaponCatalog::All()) {
        if (entry.templateName.find("/ranged/") == std::string::npos) continue;
        // The opponents' template has the same name with "Enemy" added, and its weapon must report
        // PlayerOneOrTwo as true.
        for (const bool side2 : {false, true}) {
            SCOPED_TRACE(entry.templateName + (side2 ? "Enemy" : ""));
            std::string error;
            auto source = engine::Assets::LoadTemplate(entry.templateName + (side2 ? "Enemy" : ""), error);
            ASSERT_TRUE(source) << error;
            engine::GameObject* copy = engine::Instantiate(*source, &fighterRoot->transform());
            ASSERT_NE(copy, nullptr);
            copy->SetActive(true);
            // The argument true includes inactive children, so the weapon is found even if it sits
            // on a switched-off part.
            auto* weapon = copy->GetComponentInChildren<WeaponBase>(true);
            ASSERT_NE(weapon, nullptr);
            EXPECT_EQ(weapon->TypeName(), entry.weaponClass);
            EXPECT_EQ(weapon->PlayerOneOrTwo, side2);
            if (side2) {
                EXPECT_EQ(copy->name, entry.enemyObjects[0]);
            }
            // Each copy is a new weapon with its own warm-up, so the full warm-up is run again
            // every time.
            WarmUpAndArm();
            Steps(1);
            if (auto* boomerang = dynamic_cast<Boomerang*>(weapon)) {
                EXPECT_FALSE(boomerang->Held());  // thrown: the boomerang has no cooldown
            } else {
                EXPECT_GT(weapon->Cooldown, 0);
            }
            Steps(30);
            // Removed at once, so that the next copy does not share the fighter and the stick with
            // this one.
            engine::Runtime::Get().DestroyImmediate(copy);
            ++checked;
        }
    }
    // Without this the test would pass unnoticed if no catalogue name contained "/ranged/".
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace Tumblekin
