// The real fighter templates on the flat test arena, headless, with seeded randomness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "FighterArena.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/PlayerDirection.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"

namespace Tumblekin {
namespace {

// Advances the world itself, one step before each sample, so the match has moved on by that many
// steps when it returns. 450 upright samples out of 500 give 0.9. steps must be above zero because
// it is the divisor.
float HeadAboveTorsoShare(FighterArena& world, Player& fighter, int steps) {
    int upright = 0;
    for (int i = 0; i < steps; ++i) {
        world.Steps(1);
        if (fighter.Head->position().y > fighter.Torso2->position().y) ++upright;
    }
    return static_cast<float>(upright) / static_cast<float>(steps);
}

class StandingTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StandingTest, AReleasedFighterWithNoInputStaysOnItsFeet) {
    FighterArena world;
    Player* fighter = world.SpawnHuman(GetParam(), 0.0f);
    ASSERT_TRUE(fighter);
    world.StartMatch();
    // Up to 50 of the 500 steps may find the head at or below the torso, which leaves room for a
    // stumble but not for lying down.
    EXPECT_GE(HeadAboveTorsoShare(world, *fighter, 500), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, StandingTest,
                         ::testing::Values("Stickman", "Robot", "Ninja", "Enemy", "EnemySkins", "BossGiant",
                                           "BossSkeleton", "BossKnight", "BossBrute"));

// Pairs a template name with a sideways aim; three templates and two directions make six cases.
class WalkingTest : public ::testing::TestWithParam<std::tuple<std::string, float>> {};

TEST_P(WalkingTest, AimingSidewaysWalksTheFighterThatWay) {
    const auto& [name, aimX] = GetParam();
    FighterArena world;
    Player* fighter = world.SpawnHuman(name, 0.0f);
    ASSERT_TRUE(fighter);
    world.StartMatch();
    // Fighters are spawned slightly above the ground, so they get 25 steps to settle before the
    // starting position is read.
    world.Steps(25);
    const float start = fighter->Torso2->position().x;
    world.Aim({aimX, 0.0f});
    world.Steps(250);
    const float travelled = fighter->Torso2->position().x - start;
    // Multiplying by the sign of the aim lets one limit serve both directions: -5 travelled with
    // an aim of -0.25 counts as 5.
    EXPECT_GE(travelled * (aimX > 0 ? 1.0f : -1.0f), 4.0f) << "travelled " << travelled;
    // Covering the distance is not enough; the fighter must also be upright at the end, not
    // sliding along on its side.
    EXPECT_GT(fighter->Head->position().y, fighter->Torso2->position().y);
}

INSTANTIATE_TEST_SUITE_P(BothWays, WalkingTest,
                         ::testing::Combine(::testing::Values("Stickman", "Robot", "Ninja"),
                                            ::testing::Values(0.25f, -0.25f)));

TEST(AbilityTest, AFullUpChargeNearTheGroundFiresThePowerJump) {
    FighterArena world;
    Player* fighter = world.SpawnHuman("Stickman", 0.0f);
    world.StartMatch();
    world.Steps(25);
    const float start = fighter->Torso2->position().y;
    // The aim is held for the whole loop, so the charge can fill and fire without further input.
    world.Aim({0.0f, 0.25f});
    float highest = start;
    for (int i = 0; i < 120; ++i) {
        world.Steps(1);
        // Keeps the peak, because the jump may come at any step and the fighter can be back down
        // by the last one.
        highest = std::max(highest, fighter->Torso2->position().y);
    }
    EXPECT_GE(highest - start, 2.0f);
}

TEST(AbilityTest, AFullDownChargeShowsTheShield) {
    FighterArena world;
    Player* fighter = world.SpawnHuman("Stickman", 0.0f);
    world.StartMatch();
    world.Steps(25);
    world.Aim({0.0f, -0.25f});
    PlayerDirection& steering = *fighter->playerDirection;
    bool shown = false;
    // Stops at the first step that shows the shield, so hiding it again later cannot spoil the
    // result.
    for (int i = 0; i < 120 && !shown; ++i) {
        world.Steps(1);
        shown = steering.Shield->activeSelf();
    }
    EXPECT_TRUE(shown);
}

// The bubble cannot be pushed: opening round an opponent standing close, it once pinned the
// opponent's limbs and tore them from their joints by several limb lengths.
TEST(AbilityTest, AShieldOpeningRoundACloseOpponentLetsItsBodyThrough) {
    FighterArena world;
    Player* fighter = world.SpawnHuman("Stickman", 0.0f);
    Player* opponent = world.SpawnOpponent("BossBrute", 1.6f);
    opponent->playerDirection->SetEnabled(false);  // it stands where it is
    world.StartMatch();
    world.Steps(25);
    const float opponentStart = opponent->Torso2->position().x;
    world.Aim({0.0f, -0.25f});
    PlayerDirection& steering = *fighter->playerDirection;
    // The largest gap seen at any of the opponent's hinges over all 200 steps, so one bad step is
    // enough to fail the test.
    float widest = 0.0f;
    int shownSteps = 0;
    for (int i = 0; i < 200; ++i) {
        world.Steps(1);
        if (steering.Shield->activeSelf()) ++shownSteps;
        for (const auto& body : opponent->AllRigidBodies)
            for (const auto* hinge : body->gameObject().GetComponents<engine::HingeJoint2D>())
                if (hinge->IsInWorld()) widest = std::max(widest, hinge->anchorSeparation());
    }
    // Guards the two checks below: if the shield hardly opened, they would pass without testing
    // anything.
    EXPECT_GT(shownSteps, 20);
    EXPECT_LT(widest, 0.2f);
    EXPECT_LT(std::abs(opponent->Torso2->position().x - opponentStart), 1.0f) << "the bubble pushed it away";
}

TEST(ComputerTest, ALevelOneComputerReachesAStandingHumanWithinTenSeconds) {
    int reached = 0;
    // The result depends on random choices, so ten seeds are tried and eight must succeed. Each
    // arena lives for one pass of the loop and is destroyed before the next is built.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        FighterArena world(seed);
        Player* human = world.SpawnHuman("Stickman", -4.0f);
        Player* computer = world.SpawnOpponent("Enemy", 4.0f);
        world.StartMatch();
        for (int i = 0; i < 600; ++i) {
            // Whole frames are run here instead of bare physics steps, so timers and routines
            // advance too; 600 frames of 1/60 second make the ten seconds.
            world.Run(1.0 / 60.0);
            // Straight-line distance between the torsos. They start about 8 apart and the human
            // gets no aim, so the computer has to close about 5 itself.
            if ((computer->Torso2->position() - human->Torso2->position()).Length() <= 3.0f) {
                ++reached;
                break;
            }
        }
    }
    EXPECT_GE(reached, 8);
}

TEST(DefeatTest, ADefeatedFighterBreaksApartAndIsRemovedFiveSecondsLater) {
    FighterArena world;
    world.SpawnHuman("Stickman", -4.0f);
    Player* opponent = world.SpawnOpponent("Enemy", 4.0f);
    world.SpawnOpponent("EnemySkins", 9.0f);  // the match goes on, so only the removal rule acts
    world.StartMatch();
    world.Run(0.5);
    // A handle turns false once its object is destroyed, which the last check relies on; a raw
    // pointer could not be tested after the removal.
    engine::Handle<engine::GameObject> root = &opponent->gameObject();
    auto hinges = root->GetComponentsInChildren<engine::HingeJoint2D>(true);
    ASSERT_GE(hinges.size(), 10u);  // the ten of the body, and those of the weapons it holds
    // Handles are taken before the defeat because hinges may be destroyed by it; the loop below
    // accepts a hinge that is gone, broken or out of the physics world.
    std::vector<engine::Handle<engine::HingeJoint2D>> handles(hinges.begin(), hinges.end());
    opponent->healthBar->ReduceHp(2.0f);
    world.Steps(2);  // the bar's step defeats it, the next physics step breaks every hinge
    for (auto& hinge : handles) EXPECT_TRUE(!hinge || hinge->broken() || !hinge->IsInWorld());
    EXPECT_TRUE(opponent->healthBar->STOP);
    // Two opponents were registered, so one defeat leaves one and the match must not be over.
    EXPECT_EQ(world.arena().activeEnemies, 1);
    EXPECT_FALSE(world.manager().isGameOver);
    // Stops just short of five seconds after the defeat, when the body must still exist; the 0.4
    // seconds that follow carry it to about 5.2, past the removal.
    world.Run(4.8);
    EXPECT_TRUE(root);
    world.Run(0.4);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace Tumblekin
