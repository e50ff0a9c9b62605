// The fighters' rules, each on the smallest rig that shows the fault it guards against.
#include <gtest/gtest.h>

#include <cmath>

#include "FighterArena.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Ai_HP.h"
#include "fighters/BouclierAbility.h"
#include "fighters/CustomExpressionEnemy.h"
#include "fighters/DestroyInTime.h"
#include "fighters/Equilibre.h"
#include "fighters/FighterHinge.h"
#include "fighters/Jambe.h"
#include "fighters/Pied.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "fighters/barre.h"
#include "fighters/cameraDualJoystick.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"

namespace Tumblekin {
namespace {

// Gravity is off so that a change in position, rotation or velocity comes from the rule under test
// and not from falling. The rigs place these bodies one unit apart or more along a line, so
// circles of radius 0.2 do not overlap within a rig and push each other.
engine::Rigidbody2D* FloatingBody(const char* name, engine::Vec2 at) {
    engine::GameObject* object = engine::CreateGameObject(name);
    object->transform().SetPosition(at);
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0.0f;
    object->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    return body;
}

// ------------------------------------------------------------------ balance

TEST(EquilibreTest, AStunOfFiveKeepsTheTorsoLimpForFourSteps) {
    // The expected values follow stun = (stun - 1) / 1.1 per step: 5 gives 4 / 1.1 = 3.6364, then
    // 2.6364 / 1.1 = 2.3967, and so on to 0.2452. One more step takes it below zero, which is why
    // the torso, tilted by 30 degrees, starts to turn back on the fifth.
    FighterArena world;
    engine::Rigidbody2D* torso = FloatingBody("Torso", {0, 5});
    torso->SetRotation(30.0f);
    auto* balance = torso->gameObject().AddComponent<Equilibre>();
    balance->stun = 5.0f;
    const float expected[] = {3.6364f, 2.3967f, 1.2697f, 0.2452f};
    for (float stun : expected) {
        world.Steps(1);
        EXPECT_NEAR(balance->stun, stun, 1e-3f);
        EXPECT_NEAR(torso->rotation(), 30.0f, 1e-3f) << "a stunned torso must not right itself";
    }
    world.Steps(1);
    EXPECT_LT(torso->rotation(), 30.0f) << "balance resumes on the fifth step";
}

// The result is the z part of a rotation quaternion, the sine of half the angle, taken after the
// angle is folded to the short way round. Unfolded, 270 degrees would give sin(135), which is
// positive and turns the torso the long way; folded to -90 it gives -sin(45). Likewise 370 counts
// as 10 and gives sin(5).
TEST(EquilibreTest, RightsTheShortWayRoundEvenAfterAFullTurn) {
    EXPECT_NEAR(Equilibre::QuaternionZ(-90.0f), -std::sin(45.0f * engine::Mathf::Deg2Rad), 1e-5f);
    EXPECT_NEAR(Equilibre::QuaternionZ(270.0f), -std::sin(45.0f * engine::Mathf::Deg2Rad), 1e-5f);
    EXPECT_NEAR(Equilibre::QuaternionZ(370.0f), std::sin(5.0f * engine::Mathf::Deg2Rad), 1e-5f);
}

// ------------------------------------------------------------------ thighs and feet

struct LegRig {
    Jambe* thigh;
    engine::HingeJoint2D* knee;
    PlayerDirection* steering;
};

// Builds a chain from torso to thigh to foot, each hinge sitting on the lower body and connected
// to the one above it. The knee is therefore the hinge on the foot, which the thigh reaches
// through pied, while the aim is read from the PlayerDirection on the torso through DirectionBras.
LegRig BuildLeg() {
    engine::Rigidbody2D* torso = FloatingBody("Torso", {0, 2});
    engine::Rigidbody2D* thigh = FloatingBody("Thigh", {0, 1});
    engine::Rigidbody2D* foot = FloatingBody("Foot", {0, 0});
    thigh->gameObject().AddComponent<engine::HingeJoint2D>()->connectedBody = torso;
    auto* knee = foot->gameObject().AddComponent<engine::HingeJoint2D>();
    knee->connectedBody = thigh;
    knee->useLimits = true;
    FighterHinge::SetLimits(*knee, -10.0f, 10.0f);
    auto* steering = torso->gameObject().AddComponent<PlayerDirection>();
    auto* jambe = thigh->gameObject().AddComponent<Jambe>();
    jambe->pied = &foot->gameObject();
    jambe->DirectionBras = &torso->gameObject();
    return {jambe, knee, steering};
}

// One aim and swing state, with the knee limits in degrees expected after a single FixedUpdate of
// the thigh.
struct KneeCase {
    float aimX;
    int state;
    float min, max;
};

class KneeLimitTest : public ::testing::TestWithParam<KneeCase> {};

TEST_P(KneeLimitTest, TheKneeBendsTheWayOfTravelOrLocksWhenStill) {
    FighterArena world;
    LegRig leg = BuildLeg();
    leg.thigh->state = GetParam().state;
    world.Steps(1);  // Start
    // The step above already runs the components once and may have moved the limits. Putting them
    // back to -10 and 10 gives each case the same start, and lets the 0.05 case prove that nothing
    // was written.
    FighterHinge::SetLimits(*leg.knee, -10.0f, 10.0f);
    leg.steering->direction = {GetParam().aimX, 0.0f};
    // Called directly rather than through a world step, so the aim set on the line before is what
    // the thigh reads and no other component gets a turn in between.
    leg.thigh->FixedUpdate();
    const auto limits = FighterHinge::Limits(*leg.knee);
    EXPECT_FLOAT_EQ(limits.min, GetParam().min);
    EXPECT_FLOAT_EQ(limits.max, GetParam().max);
}

// With a clear aim the sign picks the side: 0.5 gives 0 to 90 and -0.5 gives -90 to 0. With no aim
// the state picks it and the range is narrower: state 1 gives -40 to 0, state 2 gives 0 to 40.
INSTANTIATE_TEST_SUITE_P(Aims, KneeLimitTest,
                         ::testing::Values(KneeCase{0.5f, 1, 0, 90}, KneeCase{-0.5f, 2, -90, 0},
                                           KneeCase{0.0f, 1, -40, 0}, KneeCase{0.0f, 2, 0, 40},
                                           KneeCase{0.05f, 1, -10, 10}));  // a small aim keeps the limits

TEST(JambeTest, AThighWithoutAFootHingeDoesNothingAtAll) {
    FighterArena world;
    LegRig leg = BuildLeg();
    world.Steps(1);
    engine::Destroy(leg.knee);
    // Gives the destruction of the knee time to take effect before the thigh is stepped by hand.
    // The counter and the rotation are read after this run, so the comparison covers the one
    // direct call and nothing that happened earlier.
    world.Run(0.02);
    const int time = leg.thigh->time;
    const float rotation = leg.thigh->rb->rotation();
    leg.thigh->FixedUpdate();
    EXPECT_EQ(leg.thigh->time, time);
    EXPECT_FLOAT_EQ(leg.thigh->rb->rotation(), rotation);
}

TEST(JambeTest, TheThighsAlwaysSwingOpposite) {
    FighterArena world;
    LegRig a = BuildLeg();
    LegRig b = BuildLeg();
    a.thigh->jambe2 = &b.thigh->gameObject();
    b.thigh->jambe2 = &a.thigh->gameObject();
    a.thigh->state = b.thigh->state = 2;
    world.Steps(1);
    // The loop steps thigh a alone, so a change to b's state made here has to come through a's
    // jambe2 link.
    for (int i = 0; i < 3; ++i) a.thigh->FixedUpdate();
    EXPECT_EQ(b.thigh->state, 1) << "after three steps in the same state the other thigh turns back";
}

// Contacts are fed in by calling TouchDown and LiftOff directly, so no real collision is needed.
// The tag of the touched object picks the lift: "rebond" gives 25 and "sol" gives 7, and a later
// contact replaces the lift of an earlier one.
TEST(PiedTest, GroundAndPadContactsLiftTheHeadForAtMost101Steps) {
    FighterArena world;
    engine::GameObject* ground = engine::CreateGameObject("Ground");
    ground->tag = "sol";
    engine::GameObject* pad = engine::CreateGameObject("Pad");
    pad->tag = "rebond";
    engine::Rigidbody2D* head = FloatingBody("Head", {0, 3});
    auto* foot = engine::CreateGameObject("Foot")->AddComponent<Pied>();
    auto* steering = engine::CreateGameObject("Steering")->AddComponent<PlayerDirection>();
    world.Steps(1);
    // The links are set after the first step, so whatever the components do when they start cannot
    // overwrite them.
    foot->rg = head;
    foot->DirectionJoueur = steering;
    foot->puissanceJump = 1.5f;

    foot->TouchDown(*pad);
    EXPECT_FLOAT_EQ(foot->jump.y, 25.0f) << "a bounce pad ignores puissanceJump";
    foot->TouchDown(*ground);
    EXPECT_FLOAT_EQ(foot->jump.y, 7.0f);
    EXPECT_TRUE(foot->haut);
    EXPECT_EQ(steering->ColTime, 100);

    const float start = head->position().y;
    world.Steps(1);
    // The lift acts as a speed: 7 units per second over a 0.02 s step moves the head 0.14 units.
    // The head has no gravity, so the whole move is the lift.
    EXPECT_NEAR(head->position().y - start, 7.0f * 0.02f, 1e-4f);
    // Together with the step above this makes 100 steps with haut still set; the next one is the
    // 101st.
    world.Steps(99);
    EXPECT_TRUE(foot->haut);
    world.Steps(1);
    EXPECT_FALSE(foot->haut) << "the 101st step ends the lift";

    foot->TouchDown(*ground);
    // TouchDown has just set ColTime to 100 as well. Clearing it here makes sure that the 100
    // checked below was written by LiftOff.
    steering->ColTime = 0;
    foot->LiftOff(*ground);
    EXPECT_FALSE(foot->haut);
    EXPECT_EQ(steering->ColTime, 100);
}

// ------------------------------------------------------------------ steering and abilities

struct SteeringRig {
    PlayerDirection* steering;
    engine::Rigidbody2D* body;
    engine::Rigidbody2D* torso;
    engine::GameObject* shield;
};

// Builds a human-steered fighter with a chest that carries the steering, a belly that serves as
// RelativeCorpsPoint, and a shield. The match is started before the first step, and tests that
// need a computer fighter switch IsHuman off afterwards.
SteeringRig BuildSteering(FighterArena& world) {
    SteeringRig rig{};
    rig.body = FloatingBody("Chest", {0, 5});
    rig.torso = FloatingBody("Belly", {0, 4});
    rig.shield = engine::CreateGameObject("Shield");
    auto* timer = rig.shield->AddComponent<DestroyInTime>();
    timer->timeToDesactive = 140;
    rig.shield->AddComponent<BouclierAbility>();
    // The shield is switched off before the world first steps, so its timer still holds the full
    // 140 when a test begins. Charging the shield is what switches it on.
    rig.shield->SetActive(false);
    rig.steering = rig.body->gameObject().AddComponent<PlayerDirection>();
    rig.steering->rb = rig.body;
    rig.steering->RelativeCorpsPoint = rig.torso;
    rig.steering->Shield = rig.shield;
    rig.steering->IsHuman = true;
    world.StartMatch();
    world.Steps(1);
    return rig;
}

// A stick at 0.25 yields an aim of length 1, so the direction is normalised. With ColTime at 0 the
// upward part is then removed: (0, 1) becomes (0, 0), and the aim is left without a direction
// instead of being stretched back to length 1.
TEST(PlayerDirectionTest, TheHumanAimIsTheStickDirectionAndUpNeedsTheGround) {
    FighterArena world;
    SteeringRig rig = BuildSteering(world);
    world.Aim({0.25f, 0.0f});
    rig.steering->Step();
    EXPECT_EQ(rig.steering->direction, (engine::Vec2{1.0f, 0.0f}));
    world.Aim({0.0f, 0.25f});
    rig.steering->ColTime = 0;
    rig.steering->Step();
    rig.steering->Step();
    EXPECT_EQ(rig.steering->direction, (engine::Vec2{0.0f, 0.0f})) << "the gate zeroes y without renormalising";
}

// AbilityControl counts consecutive upward steps. A sideways step sets it back to 0, so the 44
// steps already made do not count towards the second charge, which again needs 45 of its own.
TEST(PlayerDirectionTest, A44StepChargeIsClearedByOneLevelStepAndThe45thFiresTheJump) {
    FighterArena world;
    SteeringRig rig = BuildSteering(world);
    world.Aim({0.0f, 0.25f});
    // Upward aim passes while ColTime has not run out. Setting it to 100 covers the 44 or 45 steps
    // of a charge, so the ground gate does not break the count.
    rig.steering->ColTime = 100;
    rig.steering->DirectionHaut = 1.0f;
    for (int i = 0; i < 44; ++i) rig.steering->Step();
    EXPECT_EQ(rig.steering->AbilityControl, 44);
    world.Aim({0.25f, 0.0f});
    rig.steering->Step();
    EXPECT_EQ(rig.steering->AbilityControl, 0);

    world.Aim({0.0f, 0.25f});
    rig.steering->ColTime = 100;
    for (int i = 0; i < 44; ++i) rig.steering->Step();
    // Read after 44 steps, so the difference below belongs to the 45th alone. The jump is an
    // impulse of 175 on the belly, not on the chest: a mass of 1 would gain 175 units per second
    // and a mass of 2 would gain 87.5.
    const float before = rig.torso->velocity().y;
    rig.steering->Step();
    EXPECT_EQ(rig.steering->AbilityControl, 0);
    EXPECT_NEAR(rig.torso->velocity().y - before, 175.0f / rig.torso->mass, 1e-2f);
}

// Each shield divides the stored duration and size by 1.4. The duration goes from 140 to 100, then
// to 100 / 1.4 = 71.4, which the integer field holds as 71; the size goes from 6 to about 4.29. A
// full recharge puts both back to their original values.
TEST(PlayerDirectionTest, EachShieldBeforeAFullRechargeIsWeakerAnd100IdleStepsRestoreIt) {
    FighterArena world;
    SteeringRig rig = BuildSteering(world);
    auto* timer = rig.shield->GetComponent<DestroyInTime>();
    auto* bubble = rig.shield->GetComponent<BouclierAbility>();
    auto chargeShield = [&] {
        world.Aim({0.0f, -0.25f});
        for (int i = 0; i < 45; ++i) {
            // Refreshed before each step so that the fighter counts as grounded through the whole
            // charge, however ColTime runs down.
            rig.steering->ColTime = 100;
            rig.steering->Step();
        }
    };
    chargeShield();
    EXPECT_TRUE(rig.shield->activeSelf());
    EXPECT_EQ(timer->timeToDesactive, 100);
    EXPECT_NEAR(bubble->sizeMax, 6.0f / 1.4f, 1e-4f);
    EXPECT_EQ(rig.steering->ShieldIntensity, 0);
    EXPECT_EQ(rig.steering->timeShield, 9);

    // These tests step the steering and not the world, so the shield is switched off by hand
    // before it is charged again.
    rig.shield->SetActive(false);
    chargeShield();
    EXPECT_EQ(timer->timeToDesactive, 71);
    rig.shield->SetActive(false);
    world.Aim({0.0f, 0.0f});
    // After 99 idle steps the weakened 71 must still stand; the next step is the 100th and
    // restores 140. Checking both sides pins the recharge to the exact step.
    for (int i = 0; i < 99; ++i) rig.steering->Step();
    EXPECT_EQ(timer->timeToDesactive, 71);
    rig.steering->Step();
    EXPECT_EQ(timer->timeToDesactive, 140);
    EXPECT_FLOAT_EQ(bubble->sizeMax, bubble->OriginalSize);
}

// The chest must stay put, within 0.0001, for 13 steps and then move more than 0.05 in the 14th.
// At 0.02 s per step that is over 2.5 units per second, so steering comes back with clear force
// and not as a slow drift.
TEST(PlayerDirectionTest, AnArmStunOf100BlocksSteeringFor13Steps) {
    FighterArena world;
    SteeringRig rig = BuildSteering(world);
    world.Aim({0.25f, 0.0f});
    rig.steering->stunBras = 100.0f;
    const float start = rig.body->position().x;
    for (int i = 0; i < 13; ++i) world.Steps(1);
    EXPECT_NEAR(rig.body->position().x, start, 1e-4f);
    world.Steps(1);
    EXPECT_GT(rig.body->position().x, start + 0.05f);
}

TEST(PlayerDirectionTest, ASimpleComputerDrawingTwoHasAZeroAimForExactlyTwoSteps) {
    FighterArena world;
    SteeringRig rig = BuildSteering(world);
    rig.steering->IsHuman = false;
    rig.steering->AI = true;
    // The belly at (0, 4) lies straight below the chest at (0, 5), so aiming at it gives (0, -1).
    // Devx and Devy are zeroed below so that no deviation bends that aim.
    rig.steering->Target = &rig.torso->transform();
    rig.steering->PowerWeapon = 2;
    rig.steering->Devx = rig.steering->Devy = 0.0f;
    rig.steering->Step();
    EXPECT_EQ(rig.steering->direction, (engine::Vec2{0, 0}));
    rig.steering->Step();
    EXPECT_EQ(rig.steering->direction, (engine::Vec2{0, 0}));
    rig.steering->Step();
    EXPECT_NEAR(rig.steering->direction.y, -1.0f, 1e-5f) << "the third step aims at the target again";
}

// The chance of a seek decision at this level, given as seek out of range.
struct LevelCase {
    int level;
    int seek, range;
};

class HumanLikeLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(HumanLikeLevelTest, DecisionWeightsFollowTheLevel) {
    FighterArena world(GetParam().level * 31);
    SteeringRig rig = BuildSteering(world);
    rig.steering->SetLevel(GetParam().level);
    int seeks = 0, zeroAims = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        rig.steering->Action();
        const bool seek = rig.steering->PauseCherche == 1.0f && rig.steering->Devx == 0.0f && rig.steering->Devy == 0.0f;
        if (seek) ++seeks;
        if (rig.steering->ability == 0.0f) ++zeroAims;
        // A seek is recognised by Devx and Devy both being 0. Putting them at 0.5 after each draw
        // keeps zeros left by one decision from being counted again in the next.
        rig.steering->Devx = rig.steering->Devy = 0.5f;
    }
    EXPECT_EQ(rig.steering->R_Ability, 1);
    EXPECT_EQ(rig.steering->R_Shield, 1);
    EXPECT_NEAR(static_cast<double>(seeks) / draws, static_cast<double>(GetParam().seek) / GetParam().range, 0.005);
    EXPECT_LE(static_cast<double>(zeroAims) / seeks, 0.025) << "at most 2 in 100 seek decisions zero the aim";
}

// Level 1 seeks in 17 of 75 decisions, about 0.227, and level 2 in 28 of 81, about 0.346.
INSTANTIATE_TEST_SUITE_P(GameLevels, HumanLikeLevelTest,
                         ::testing::Values(LevelCase{1, 17, 75}, LevelCase{2, 28, 81}));

// ------------------------------------------------------------------ health bar and defeat

TEST(BarreTest, InvincibleBarsIgnoreDamageButNotDefeat) {
    FighterArena world;
    Player* human = world.SpawnHuman("Stickman", -4.0f);
    world.SpawnOpponent("Enemy", 4.0f);
    world.Steps(1);
    barre& bar = *human->healthBar;
    bar.Invincible = true;
    bar.ReduceHp(0.5f);
    EXPECT_FLOAT_EQ(bar.Hp, 1.0f);
    // Defeat does not go through ReduceHp's check for Invincible: it stops the bar and sets the
    // health from 1 straight to 0.
    bar.HandleGameOver();
    EXPECT_TRUE(bar.STOP);
    EXPECT_FLOAT_EQ(bar.Hp, 0.0f);
}

TEST(BarreTest, TheBarShrinksToTheLeftAndTheNarrowBarUsesThePreviousWidth) {
    FighterArena world;
    Player* opponent = world.SpawnOpponent("Enemy", 4.0f);
    world.Steps(1);
    barre& bar = *opponent->healthBar;
    bar.Hp = 0.6f;
    world.Steps(1);
    // The bar scales about its centre, so it has to move by half of the lost width to keep its
    // left end in place: (0.6 - 1) / 2 = -0.2. A bar of width 1 then still starts at -0.5, as -0.2
    // - 0.3 shows.
    EXPECT_NEAR(bar.transform().localPosition().x, -0.2f, 1e-5f);
    EXPECT_NEAR(bar.transform().localScale().x, 0.6f, 1e-5f);
    bar.RedBar->transform().SetLocalScale({0.3f, 1.0f, 0.0f});
    bar.Hp = 0.3f;
    world.Steps(1);
    // Here the offset starts from the previous width of 0.6 and not from the full width of 1,
    // giving 0.15 where the rule above would give -0.35.
    EXPECT_NEAR(bar.transform().localPosition().x, (0.6f - 0.3f) * 0.5f, 1e-5f);
}

TEST(BarreTest, DefeatingOneOfTwoOpponentsLeavesTheMatchRunning) {
    FighterArena world;
    world.SpawnHuman("Stickman", -4.0f);
    Player* first = world.SpawnOpponent("Enemy", 4.0f);
    world.SpawnOpponent("EnemySkins", 9.0f);
    auto* camera = engine::CreateGameObject("Camera")->AddComponent<cameraDualJoystick>();
    world.arena().mainCamera = camera;
    // The camera follows the first opponent alone, so an empty list at the end proves that the
    // defeat removed its head.
    camera->targets.emplace_back(&first->Head->transform());
    world.Steps(1);
    first->healthBar->ReduceHp(0.3f);
    // The two hits add up to 1.2 against a full bar of 1, leaving about -0.2.
    first->healthBar->ReduceHp(0.9f);
    EXPECT_LT(first->healthBar->Hp, 0.0f) << "damage is not clamped";
    first->healthBar->HandleGameOver();
    // If this call were handled too, activeEnemies would drop from 2 to 0 and the match would end
    // with an opponent still standing.
    first->healthBar->HandleGameOver();
    EXPECT_EQ(world.arena().activeEnemies, 1) << "a second call in the same step handles nothing";
    EXPECT_EQ(world.arena().activeStickmanEnemies.size(), 1u);
    EXPECT_TRUE(camera->targets.empty());
    EXPECT_FALSE(world.manager().isGameOver);
    for (auto& shape : first->AllRigidbodyColliders) EXPECT_FALSE(shape->enabled());
}

TEST(BarreTest, NothingIsDefeatedOnceTheMatchIsOver) {
    FighterArena world;
    Player* opponent = world.SpawnOpponent("Enemy", 4.0f);
    world.Steps(1);
    world.manager().isGameOver = true;
    // A value between empty and full, so that a defeat that sets the health to 0 would show.
    opponent->healthBar->Hp = 0.4f;
    opponent->healthBar->HandleGameOver();
    EXPECT_FLOAT_EQ(opponent->healthBar->Hp, 0.4f);
    EXPECT_FALSE(opponent->healthBar->STOP);
    EXPECT_EQ(world.arena().activeEnemies, 1);
}

// A touch by an object tagged "arme" kills the attacker and adds 1 to the human's TimeRecord; a
// touch by an object on layer 8 costs the human 0.3 health. HasTouch marks the attacker as dead,
// after which its touches do no damage.
TEST(AiHpTest, AKilledAttackerCreditsAKillOnlyWhileTheHumanLives) {
    FighterArena world;
    Player* human = world.SpawnHuman("Stickman", -4.0f);
    world.Steps(1);
    auto* attacker = engine::CreateGameObject("Attacker")->AddComponent<Ai_HP>();
    attacker->JoueurVIe = human->healthBar;
    engine::GameObject* blade = engine::CreateGameObject("Blade");
    blade->tag = "arme";
    engine::GameObject* body = engine::CreateGameObject("Body");
    body->SetLayer(8);

    attacker->Touch(*blade);
    EXPECT_TRUE(attacker->HasTouch);
    EXPECT_FLOAT_EQ(human->healthBar->TimeRecord, 1.0f);
    attacker->Touch(*body);
    EXPECT_FLOAT_EQ(human->healthBar->Hp, 1.0f) << "a dead attacker deals no damage";

    // Switching the object off and on brings the attacker back to life, so the same one can be
    // used again.
    attacker->gameObject().SetActive(false);
    attacker->gameObject().SetActive(true);
    attacker->Touch(*body);
    EXPECT_NEAR(human->healthBar->Hp, 0.7f, 1e-6f);
    // Revived once more so that the last touch comes from a live attacker. Otherwise the unchanged
    // TimeRecord could be due to the attacker's state and not to the human having no health left.
    attacker->gameObject().SetActive(false);
    attacker->gameObject().SetActive(true);
    human->healthBar->Hp = 0.0f;
    attacker->Touch(*blade);
    EXPECT_FLOAT_EQ(human->healthBar->TimeRecord, 1.0f);
}

// ------------------------------------------------------------------ stick, camera, faces

TEST(RightJoystickTest, OutputIsLimitedToAQuarterOfTheBackground) {
    EXPECT_EQ(RightJoystick::LimitInput({0, 0}), (engine::Vec2{0, 0}));
    EXPECT_EQ(RightJoystick::LimitInput({0.1f, -0.1f}), (engine::Vec2{0.1f, -0.1f}));
    // A vector of length 5 is shortened to 0.25 with its direction kept: (3, 4) becomes (0.15,
    // 0.2), and x / y stays 0.75. The input before it has a length of about 0.14, under the limit,
    // and passes unchanged.
    const engine::Vec2 full = RightJoystick::LimitInput({3.0f, 4.0f});
    EXPECT_NEAR(full.Length(), 0.25f, 1e-6f);
    EXPECT_NEAR(full.x / full.y, 0.75f, 1e-6f);

    FighterArena world;
    RightJoystick& stick = world.stick();
    stick.SetFingerOffset({0, 0}, {200, 200});
    EXPECT_TRUE(stick.IsTouching) << "a finger on the centre is told apart from a released stick";
    stick.Release();
    EXPECT_FALSE(stick.IsTouching);
}

struct ZoomCase {
    int targets;
    float spread;
    float expected;
};

class CameraZoomTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(CameraZoomTest, SizeFollowsTheSpreadOfTheTargets) {
    FighterArena world;
    auto* camera = engine::CreateGameObject("Camera")->AddComponent<cameraDualJoystick>();
    // Limits far outside the expected sizes keep the clamp from hiding the computed zoom.
    camera->minCameraSize = -100.0f;
    camera->maxCameraSize = 100.0f;
    world.Steps(1);
    for (int i = 0; i < GetParam().targets; ++i) {
        engine::GameObject* head = engine::CreateGameObject("Head");
        // Spaces the targets evenly from 0 to spread, so 4 targets over 30 stand at 0, 10, 20 and
        // 30. A single target is handled apart because targets - 1 would be zero.
        const float x = GetParam().targets == 1 ? 0.0f : GetParam().spread * i / (GetParam().targets - 1);
        head->transform().SetPosition({x, 0.0f});
        camera->targets.emplace_back(&head->transform());
    }
    camera->UpdateTargets(0.0f);
    EXPECT_NEAR(camera->cameraSize - camera->initialCameraSize, GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Spreads, CameraZoomTest,
                         ::testing::Values(ZoomCase{1, 0.0f, -16.9f}, ZoomCase{2, 10.0f, -3.45f},
                                           ZoomCase{4, 30.0f, 3.275f}));

TEST(CameraTest, ChasesTheFirstTargetAndClampsWithTheMinimumWinning) {
    FighterArena world;
    auto* camera = engine::CreateGameObject("Camera")->AddComponent<cameraDualJoystick>();
    world.Steps(1);
    engine::GameObject* head = engine::CreateGameObject("Head");
    head->transform().SetPosition({10.0f, 0.0f});
    camera->targets.emplace_back(&head->transform());
    camera->UpdateTargets(0.1f);
    // In 0.1 s the camera covers 3 of the 10 units to the target, so it follows gradually and does
    // not jump.
    EXPECT_NEAR(camera->transform().position().x, 3.0f, 1e-4f);
    // The limits are crossed on purpose, the minimum of 8 above the maximum of 4, to settle which
    // one wins.
    camera->minCameraSize = 8.0f;
    camera->maxCameraSize = 4.0f;
    EXPECT_FLOAT_EQ(camera->AppliedSize(), 8.0f);
    camera->targets.clear();
    camera->UpdateTargets(0.1f);
    EXPECT_NEAR(camera->transform().position().x, 3.0f, 1e-4f) << "an empty list freezes the camera";
}

TEST(FaceTest, WinAndLoseAreFinalAndLowHealthShowsAfterTheReset) {
    FighterArena world;
    Player* opponent = world.SpawnOpponent("Enemy", 4.0f);
    world.Run(0.1);
    CustomExpressionEnemy* face = CustomExpressionEnemy::instance.Get();
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->lastExpression && face->lastExpression->activeSelf());
    opponent->healthBar->Hp = 0.25f;
    face->ChangeCurrentState(EmotionalState::Damage);
    // Long enough for the reset that ends the Damage face. With health at 0.25 the reset lands on
    // LowHealth.
    world.Run(1.05);
    EXPECT_EQ(face->currentState, EmotionalState::LowHealth);
    face->ChangeCurrentState(EmotionalState::Lose);
    // A Damage face would normally bring a later reset with it. After Lose the request is dropped
    // whole, so neither the face changes nor a reset is left pending.
    face->ChangeCurrentState(EmotionalState::Damage);
    EXPECT_EQ(face->currentState, EmotionalState::Lose);
    EXPECT_FALSE(face->IsInvoking()) << "no reset runs after a final face";
}

}  // namespace
}  // namespace Tumblekin
