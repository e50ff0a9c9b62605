/*
 * Checks the countdown format on its own, then starts the survival mode and inspects the course
 * that SurvivorMapGeneration lays out, the countdown in the HUD and the hopping heads. Each scene
 * test calls StartCourse first; it seeds the random numbers, starts the match and keeps the one
 * generator found in generator_. The layout tests read the generator's children through Elements,
 * while the others let game time pass and look at the live components.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIText.h"
#include "fighters/Ai_HP.h"
#include "match/Createrrain.h"
#include "match/MatchSceneFixture.h"
#include "match/SurvivalManager.h"
#include "match/SurvivorMapGeneration.h"
#include "match/TimerText.h"

namespace Tumblekin {
namespace {

using M = CustomGameManager;

TEST(TimerTextFormat, ShowsHoursMinutesAndSecondsWithTheAddedSecond) {
    struct Case { float left; const char* shown; };
    // The time shown is the time left plus one second, cut to whole seconds. 58.5 becomes 59.5 and
    // shows 59, 3599 becomes 3600 and rolls over into a full hour, and -0.5 becomes 0.5 and shows
    // zero rather than a negative time.
    const Case cases[] = {{60.0f - 1.0f / 60.0f, "WAVE 00:01:00"}, {0.01f, "WAVE 00:00:01"}, {58.5f, "WAVE 00:00:59"},
                          {3599.0f, "WAVE 01:00:00"}, {-0.5f, "WAVE 00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(TimerText::Format("WAVE ", c.left), c.shown) << c.left;
}

// The course map of the survival mode, as a player reaches it from the menu.
class SurvivalCourse : public MatchScene {
protected:
    void StartCourse(unsigned seed = 7) {
        // The seed is set before the match starts, because the course is drawn from it. The level
        // has to be stored before Boot so that the scene comes up with it.
        engine::Random::Seed(seed);
        Store(StoreKeys::PlayerLevel, 10);
        Boot();
        StartMatch(&M::StartSurvival);
        generator_ = engine::FindObjectsOfType<SurvivorMapGeneration>();
        ASSERT_EQ(generator_.size(), 1u) << "the survival course lays itself out";
    }
    struct Element { std::string name; float x, y; };
    // Copies names and local positions, so a result stays usable after the scene it came from is
    // torn down.
    std::vector<Element> Elements() const {
        std::vector<Element> placed;
        for (engine::Transform* child : generator_[0]->transform().children()) {
            const engine::Vec3 at = child->localPosition();
            placed.push_back({child->gameObject().name, at.x, at.y});
        }
        return placed;
    }
    std::vector<SurvivorMapGeneration*> generator_;
};

TEST_F(SurvivalCourse, GroundRowRunsToTheEndAndFinishesOnARisingStair) {
    StartCourse();
    std::vector<Element> ground;
    // Searching backwards from position 0 can match only at the start of the name, so this keeps
    // every kind of stair and skips platforms and pads.
    for (const Element& e : Elements())
        if (e.name.rfind("Stairs", 0) == 0) ground.push_back(e);
    ASSERT_GE(ground.size(), 6u);
    // Puts neighbours on the course next to each other in the list, whatever the order of the
    // children.
    std::sort(ground.begin(), ground.end(), [](const Element& a, const Element& b) { return a.x < b.x; });
    EXPECT_FLOAT_EQ(ground.front().x, SurvivorMapGeneration::kStairWidth);
    EXPECT_EQ(ground.front().name, "StairsUp");
    EXPECT_EQ(ground.back().name, "StairsUp");
    EXPECT_GE(ground.back().x + SurvivorMapGeneration::kStairWidth, SurvivorMapGeneration::kCourseEnd);
    // The row repeats up, flat, down. Since it also begins and ends on StairsUp, its length is one
    // more than a multiple of three, so the shortest row that passes has seven stairs.
    for (size_t i = 1; i < ground.size(); ++i) {
        const std::string& before = ground[i - 1].name;
        const std::string& next = before == "StairsUp" ? "StairsFlat" : before == "StairsFlat" ? "StairsDown" : "StairsUp";
        EXPECT_EQ(ground[i].name, next) << "element " << i;
    }
}

TEST_F(SurvivalCourse, UpperRowsStayInsideTheCourseAndPadsStandTurned) {
    StartCourse();
    int platforms = 0;
    int pads = 0;
    for (const Element& e : Elements()) {
        if (e.name == "FloatingPlatform") {
            ++platforms;
            EXPECT_LT(e.x, SurvivorMapGeneration::kCourseEnd);
            EXPECT_TRUE(e.y == 15.0f || e.y == 30.0f || e.y == 45.0f) << e.y;
        }
        if (e.name == "LaunchPad") ++pads;
    }
    EXPECT_GE(platforms, 6);
    EXPECT_GE(pads, 2);
    // Element carries no rotation, so the pads are looked up again on their transforms.
    for (engine::Transform* child : generator_[0]->transform().children())
        if (child->gameObject().name == "LaunchPad") {
            EXPECT_FLOAT_EQ(child->localRotation(), 90.0f);
        }
}

TEST_F(SurvivalCourse, EveryRunDrawsItsOwnCourse) {
    StartCourse(7);
    const auto first = Elements();
    // Two courses need two boots within one test, so the fixture is torn down and set up by hand;
    // the framework's own TearDown then closes the second scene.
    TearDown();
    SetUp();
    StartCourse(8);
    const auto second = Elements();
    bool same = first.size() == second.size();
    // Rows of different length already count as different. The loop runs only while everything
    // matched so far, so second is not read past its end.
    for (size_t i = 0; same && i < first.size(); ++i) same = first[i].x == second[i].x && first[i].name == second[i].name;
    EXPECT_FALSE(same);
}

TEST_F(SurvivalCourse, TheCountdownRunsInTheHud) {
    StartCourse();
    auto timers = engine::FindObjectsOfType<TimerText>();
    ASSERT_EQ(timers.size(), 1u);
    Frames(2);
    ASSERT_TRUE(timers[0]->timeText);
    EXPECT_EQ(timers[0]->timeText->text, "WAVE 00:01:00");
    Seconds(30.0);
    // Twelve characters stop before the last digit, so any reading from 30 to 39 seconds passes
    // and the check does not hang on a single frame.
    EXPECT_EQ(timers[0]->timeText->text.substr(0, 12), "WAVE 00:00:3");
}

// The hopping heads come only after the first touch, home in on the player, and die on their first
// contact: a blade counts the kill, a body takes the bite.
TEST_F(SurvivalCourse, HoppingHeadsHuntThePlayerAndDieOnTheirFirstTouch) {
    StartCourse();
    Manager()->StartGamePlay();
    // The bite further down must be able to lower the player's health.
    Arena()->Player1->healthBar->Invincible = false;
    Seconds(15.0);
    std::vector<Ai_HP*> heads = engine::FindObjectsOfType<Ai_HP>();
    ASSERT_GE(heads.size(), 2u) << "the near spawner sends heads once the run is on";
    for (Ai_HP* head : heads) EXPECT_EQ(head->JoueurVIe.Get(), Arena()->Player1->healthBar.Get());

    Ai_HP* bitten = nullptr;
    Ai_HP* cut = nullptr;
    for (Ai_HP* head : heads) {
        // A head that touched something during the 15 seconds is already spent, so the test picks
        // two that are still fresh.
        if (head->HasTouch) continue;
        if (!cut) cut = head;
        else if (!bitten) bitten = head;
    }
    ASSERT_TRUE(cut && bitten);
    // A bare object with the weapon tag is enough for Touch to take it as a blade.
    engine::GameObject* blade = engine::CreateGameObject("Blade");
    blade->tag = "arme";
    const int kills = SurvivalManager::instance->deathCounter;
    cut->Touch(*blade);
    EXPECT_TRUE(cut->HasTouch);
    EXPECT_EQ(SurvivalManager::instance->deathCounter, kills + 1);
    cut->Touch(*blade);
    EXPECT_EQ(SurvivalManager::instance->deathCounter, kills + 1) << "a dead head counts once";

    barre* human = Arena()->Player1->healthBar.Get();
    const float hp = human->Hp;
    bitten->Touch(Arena()->Player1->Torso2->gameObject());
    EXPECT_NEAR(human->Hp, hp - 0.3f, 1e-4f);
    EXPECT_EQ(SurvivalManager::instance->deathCounter, kills + 1) << "a bite is no kill";
    // The handle can still be tested after the wait. It must remain valid, because a dead head is
    // switched off and not destroyed at this point.
    engine::Handle<Ai_HP> gone = bitten;
    Seconds(2.0);
    ASSERT_TRUE(gone);
    EXPECT_FALSE(gone->gameObject().activeSelf()) << "a dead head leaves the course";
}

}  // namespace
}  // namespace Tumblekin
