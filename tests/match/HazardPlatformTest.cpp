/*
 * Drives moving platforms, collapsing blocks and objects that turn into another one, counting
 * fixed steps instead of running frames. A step lasts 0.02 seconds, so 50 steps are one second,
 * and the expected positions and sizes follow from that. The base fixture creates the manager and
 * sets gameStarted, which the platforms wait for. Contacts come either from a falling crate or
 * from calling the collision handler directly, when only the reaction matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "match/CustomGameManager.h"
#include "match/MovibleObject.h"
#include "match/appTimeOrCol.h"
#include "match/chutebloc.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

class HazardPlatforms : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Runtime::Reset();
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
        CustomConstants::ResetToStartValues();
        engine::Prefs::Use(nullptr);
        manager_ = engine::CreateGameObject("CustomGameManager")->AddComponent<CustomGameManager>();
        engine::Runtime::Get().Frame(1.0 / 60.0);
        // Set only after the manager has had its first frame. Tests that need a match still
        // waiting turn it off again before they step.
        manager_->gameStarted = true;
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().FixedStep();
    }

    // A kinematic platform as the maps build them.
    static MovibleObject* Platform(engine::Vec2 moove1, int t1, engine::Vec2 moove2, int t2, int pause,
                                   float rotation = 0.0f) {
        engine::GameObject* object = engine::CreateGameObject("Platform");
        // Kept inactive while the fields are filled, because the mover loads its counters from the
        // maxima when it becomes active. Activated earlier, it would start from the default
        // values.
        object->SetActive(false);
        object->transform().SetPositionAndRotation({0.0f, 0.0f}, rotation);
        object->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
        object->AddComponent<engine::BoxCollider2D>()->size = {4.0f, 0.5f};
        auto* mover = object->AddComponent<MovibleObject>();
        mover->Moove1 = moove1;
        mover->time1Max = t1;
        mover->Moove2 = moove2;
        mover->time2Max = t2;
        mover->timePauseMax = pause;
        object->SetActive(true);
        return mover;
    }
    static engine::Vec2 At(const MovibleObject* mover) {
        const engine::Vec3 p = mover->transform().position();
        return {p.x, p.y};
    }

    CustomGameManager* manager_ = nullptr;
};

TEST_F(HazardPlatforms, WithAllMaximaOneThePlatformRestsMovesAndReturnsOnSuccessiveSteps) {
    // The pause uses up a whole step without moving. The state changes at the end of a step, so
    // after step two it already reads kSecondMove while the platform stands at the end of its
    // first move.
    MovibleObject* mover = Platform({5.0f, 0.0f}, 1, {-5.0f, 0.0f}, 1, 1);
    EXPECT_EQ(mover->state, MovibleObject::kPause);
    Steps(1);
    EXPECT_EQ(mover->state, MovibleObject::kFirstMove);
    EXPECT_NEAR(At(mover).x, 0.0f, 1e-4f);
    Steps(1);
    EXPECT_EQ(mover->state, MovibleObject::kSecondMove);
    EXPECT_NEAR(At(mover).x, 0.1f, 1e-4f) << "5 units a second for one step";
    Steps(1);
    EXPECT_EQ(mover->state, MovibleObject::kPause);
    EXPECT_NEAR(At(mover).x, 0.0f, 1e-4f);
}

// Out by the first move, back by the second, and the same again after the rest.
TEST_F(HazardPlatforms, APlatformRunsItsPathOutAndBack) {
    MovibleObject* mover = Platform({2.0f, 0.0f}, 50, {-2.0f, 0.0f}, 50, 10);
    // Ten steps of rest, then 50 steps at 2 units a second: 50 * 0.02 * 2 = 2 units. After the way
    // back, ten more of rest and 25 of moving give 1 unit.
    Steps(10 + 50);
    EXPECT_NEAR(At(mover).x, 2.0f, 1e-3f);
    Steps(50);
    EXPECT_NEAR(At(mover).x, 0.0f, 1e-3f);
    Steps(10 + 25);
    EXPECT_NEAR(At(mover).x, 1.0f, 1e-3f) << "the cycle repeats";
}

TEST_F(HazardPlatforms, APlatformMovesAlongItsOwnAxes) {
    MovibleObject* mover = Platform({1.0f, 0.0f}, 50, {-1.0f, 0.0f}, 50, 1, 90.0f);
    // One step of rest and one second at 1 unit a second, all of it along the turned x axis.
    Steps(1 + 50);
    EXPECT_NEAR(At(mover).x, 0.0f, 1e-3f);
    EXPECT_NEAR(At(mover).y, 1.0f, 1e-3f) << "turned a quarter, its x axis points up";
}

TEST_F(HazardPlatforms, APlatformWaitsForTheFirstTouchAndRestartsItsCycleWhenShownAgain) {
    manager_->gameStarted = false;
    MovibleObject* mover = Platform({2.0f, 0.0f}, 50, {-2.0f, 0.0f}, 50, 5);
    // The rest must not count down before the match starts: after 100 steps all 5 are still left.
    Steps(100);
    EXPECT_EQ(mover->state, MovibleObject::kPause);
    EXPECT_EQ(mover->timePauseActual, 5);
    EXPECT_NEAR(At(mover).x, 0.0f, 1e-4f);

    manager_->gameStarted = true;
    // Five steps of rest and 20 of the first move, so the platform is hidden partway through a
    // move and the counters have something to restore. Only state and counters are checked
    // afterwards, not the position.
    Steps(5 + 20);
    ASSERT_EQ(mover->state, MovibleObject::kFirstMove);
    mover->gameObject().SetActive(false);
    mover->gameObject().SetActive(true);
    EXPECT_EQ(mover->state, MovibleObject::kPause);
    EXPECT_EQ(mover->timePauseActual, 5);
    EXPECT_EQ(mover->time1Actual, 50);
    EXPECT_EQ(mover->time2Actual, 50);
}

// A platform carries what stands on it: the fighter rides along instead of sliding off.
TEST_F(HazardPlatforms, AMovingPlatformCarriesWhatStandsOnIt) {
    MovibleObject* mover = Platform({2.0f, 0.0f}, 100, {-2.0f, 0.0f}, 100, 1);
    engine::GameObject* crate = engine::CreateGameObject("Crate");
    // Half the platform's height plus half the crate's is 0.25 + 0.3 = 0.55, so the crate starts
    // resting on the surface and doesn't drop onto it.
    crate->transform().SetPosition({0.0f, 0.55f, 0.0f});
    crate->AddComponent<engine::Rigidbody2D>();
    auto* shape = crate->AddComponent<engine::BoxCollider2D>();
    shape->size = {0.6f, 0.6f};
    shape->friction = 1.0f;
    Steps(1 + 100);
    EXPECT_NEAR(At(mover).x, 4.0f, 1e-3f);
    // The platform travels 100 * 0.02 * 2 = 4 units. The crate is moved by contact and may lag a
    // little, so 3 is enough.
    EXPECT_GT(crate->transform().position().x, 3.0f);
}

class CollapsingBlock : public HazardPlatforms {
protected:
    chutebloc* Block() {
        engine::GameObject* object = engine::CreateGameObject("Block");
        object->transform().SetLocalScale({chutebloc::kCollapseStart, chutebloc::kCollapseStart / 2.96f, 1.0f});
        object->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 0.3f};
        return object->AddComponent<chutebloc>();
    }
    // Calls the handler with an empty contact, which starts the collapse at an exact step without
    // waiting for a body to fall.
    static void Touch(chutebloc* block) {
        engine::Collision2D contact;
        block->OnCollisionEnter2D(contact);
    }
};

TEST_F(CollapsingBlock, TheFirstLandingStartsTheCollapse) {
    chutebloc* block = Block();
    engine::GameObject* crate = engine::CreateGameObject("Crate");
    crate->transform().SetPosition({0.0f, 2.0f, 0.0f});
    crate->AddComponent<engine::Rigidbody2D>();
    crate->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    // Here the contact comes from the physics: the crate has 60 steps, 1.2 seconds, to fall onto
    // the block and set off the collapse by itself.
    Steps(60);
    EXPECT_GT(block->time, 0.0f);
    EXPECT_LT(block->transform().localScale().x, chutebloc::kCollapseStart);
}

TEST_F(CollapsingBlock, ASecondTouchDoesNotRestartTheCollapse) {
    chutebloc* block = Block();
    Touch(block);
    Steps(100);
    const float left = block->time;
    Touch(block);
    // No step runs between the two readings, so the second touch alone could change the value; a
    // restart would put it back up.
    EXPECT_FLOAT_EQ(block->time, left);
}

TEST_F(CollapsingBlock, ItShrinksAwayInAboutSevenSeconds) {
    chutebloc* block = Block();
    Steps(50);
    EXPECT_FLOAT_EQ(block->time, 0.0f) << "untouched, it stands";
    Touch(block);
    // The first step after the touch still shows full size. Each later one takes 0.02 off the
    // width, so 100 more take off 2.
    Steps(1);
    EXPECT_FLOAT_EQ(block->transform().localScale().x, chutebloc::kCollapseStart);
    EXPECT_FLOAT_EQ(block->transform().localScale().y, chutebloc::kCollapseStart / chutebloc::kHeightRatio);
    Steps(100);
    EXPECT_NEAR(block->transform().localScale().x, chutebloc::kCollapseStart - 100 * 0.02f, 1e-3f);
    // 1 + 100 + 239 = 340 steps are 6.8 seconds and the block still stands; 20 more reach 7.2
    // seconds and it is gone.
    Steps(239);  // 340 steps in
    EXPECT_TRUE(block->gameObject().activeSelf());
    Steps(20);
    EXPECT_FALSE(block->gameObject().activeSelf());
}

TEST_F(CollapsingBlock, ABlockShownAgainIsWholeAndWaitsForItsNextTouch) {
    chutebloc* block = Block();
    Touch(block);
    // 400 steps are 8 seconds, longer than the whole collapse, so the block has hidden itself
    // before it is shown again.
    Steps(400);
    ASSERT_FALSE(block->gameObject().activeSelf());
    block->gameObject().SetActive(true);
    Steps(50);
    EXPECT_TRUE(block->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(block->time, 0.0f);
    EXPECT_FLOAT_EQ(block->transform().localScale().x, chutebloc::kCollapseStart);
}

class TransformingObject : public HazardPlatforms {
protected:
    void SetUp() override {
        // The base has to run first, because it resets the runtime in which the two objects below
        // are created.
        HazardPlatforms::SetUp();
        rubble_ = engine::CreateGameObject("Rubble");
        rubble_->SetActive(false);
        rock_ = engine::CreateGameObject("Rock")->AddComponent<appTimeOrCol>();
        rock_->ObjectApparaitre = rubble_;
        rock_->transform().SetPosition({3.0f, 7.0f, 0.0f});
    }
    engine::GameObject* rubble_ = nullptr;
    appTimeOrCol* rock_ = nullptr;
};

TEST_F(TransformingObject, ThirtyStepsAfterItAppearsItTurnsIntoItsReplacement) {
    Steps(29);
    EXPECT_TRUE(rock_->gameObject().activeSelf());
    EXPECT_FALSE(rubble_->activeSelf());
    // The thirtieth step makes the swap. The replacement was never given a position, so finding it
    // at 3, 7 shows that it took over the rock's place.
    Steps(1);
    EXPECT_FALSE(rock_->gameObject().activeSelf());
    EXPECT_TRUE(rubble_->activeSelf());
    EXPECT_FLOAT_EQ(rubble_->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(rubble_->transform().position().y, 7.0f);
    EXPECT_EQ(rock_->time, 0) << "hidden, its count starts over";
}

TEST_F(TransformingObject, AHitTurnsItAtOnce) {
    // Five steps put the count above zero, so the last check proves that a hit clears it too. The
    // swap happens inside the handler, with no further step.
    Steps(5);
    engine::Collision2D contact;
    rock_->OnCollisionEnter2D(contact);
    EXPECT_FALSE(rock_->gameObject().activeSelf());
    EXPECT_TRUE(rubble_->activeSelf());
    EXPECT_EQ(rock_->time, 0);
}

}  // namespace
}  // namespace Tumblekin
