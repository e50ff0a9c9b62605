/*
 * Checks scale and rotation tweens by stepping a simulated runtime in 1/60 s frames. Each test
 * sets up a tween on an inactive object, activates it, runs for a chosen time and reads the
 * transform, the running flag or the completion events. Activation has to come after the fields
 * are set, because that is when the tween wakes and starts. Run lengths are tied to the tween's
 * duration and delay, so changing one without the other breaks the expected values.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "presentation/TransitionRotate.h"
#include "presentation/TransitionScale.h"

namespace Tumblekin {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        object = engine::CreateGameObject("Panel");
        object->SetActive(false);  // fields are set before the tween first wakes
    }

    // The object is still inactive here, so nothing moves until the test activates it. Even with
    // `runOnStart` off, activation starts a run, so the tests rely on the tween's default of
    // starting when enabled.
    TransitionScale* AddScale(TweenType type, bool oneTime, float duration = 0.5f) {
        auto* scale = object->AddComponent<TransitionScale>();
        scale->from = {0, 0, 0};
        scale->to = {1, 1, 1};
        scale->duration = duration;
        scale->type = type;
        scale->oneTime = oneTime;
        scale->runOnStart = false;
        return scale;
    }

    float ScaleX() const { return object->transform().localScale().x; }
    void Run(double seconds) { engine::Runtime::Get().RunFor(seconds, kFrame); }

    engine::GameObject* object = nullptr;
};

TEST_F(TweenTest, OnceWithOneTimeFiresOnceAndLeavesItsObject) {
    TransitionScale* scale = AddScale(TweenType::Once, true);
    int events = 0;
    scale->completeAction.AddListener([&] { ++events; });
    object->SetActive(true);
    Run(1.5);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(object->GetComponent<TransitionScale>(), nullptr);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f) << "removal after its run keeps the end it reached";
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(TweenTest, PingPongRunsBackAndForthWithoutEnd) {
    TransitionScale* scale = AddScale(TweenType::PingPong, false);
    // Records the scale at each event, which shows the direction of every leg as well as the
    // count. Legs of 0.5 s end at 0.5, 1.0, 1.5 and 2.0 s, so 2.3 s falls inside the fifth leg and
    // the tween is still running.
    std::vector<float> scaleAtEvents;
    scale->completeAction.AddListener([&] { scaleAtEvents.push_back(ScaleX()); });
    object->SetActive(true);
    Run(2.3);
    EXPECT_EQ(scaleAtEvents, (std::vector<float>{1.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(scale->isRunning());
    EXPECT_NE(object->GetComponent<TransitionScale>(), nullptr);
}

TEST_F(TweenTest, ScaleRunsOnRealTimeWhileTheGameIsPaused) {
    TransitionScale* scale = AddScale(TweenType::Once, false);
    engine::Time::SetTimeScale(0.0f);
    object->SetActive(true);
    // This is half of the 0.5 s run. The bounds of 0.3 and 0.7 only ask for a value near the
    // middle, so they do not pin down the exact curve or frame.
    Run(0.25);
    EXPECT_GT(ScaleX(), 0.3f);
    EXPECT_LT(ScaleX(), 0.7f);
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_FALSE(scale->isRunning());
}

TEST_F(TweenTest, RotateFollowsGameTimeUnlessTold) {
    for (bool effected : {true, false}) {
        // Gives each round a fresh object. Without it the second round would add another tween to
        // an object that the first round had already activated.
        SetUp();
        auto* rotate = object->AddComponent<TransitionRotate>();
        rotate->from = 0.0f;
        rotate->to = 90.0f;
        rotate->duration = 0.5f;
        rotate->oneTime = false;
        rotate->isEffectedByTimeScale = effected;
        engine::Time::SetTimeScale(0.0f);
        object->SetActive(true);
        Run(1.0);
        // With the time scale at 0, a tween on game time never leaves 0 degrees, while one on real
        // time finishes its 0.5 s turn within the 1 s run.
        EXPECT_FLOAT_EQ(object->transform().localRotation(), effected ? 0.0f : 90.0f) << "effected " << effected;
    }
}

TEST_F(TweenTest, PlayReverseRunsFromToBackToFrom) {
    TransitionScale* scale = AddScale(TweenType::Once, false);
    object->SetActive(true);
    Run(1.0);
    ASSERT_FLOAT_EQ(ScaleX(), 1.0f);
    scale->playReverse();
    Run(0.25);
    EXPECT_GT(ScaleX(), 0.3f);
    EXPECT_LT(ScaleX(), 0.7f);
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
}

TEST_F(TweenTest, APresetPastTheListFallsBackToTheOwnFields) {
    TransitionScale* scale = AddScale(TweenType::Once, false, 1.0f);
    scale->transitionParams = {TransitionParams{0.2f, 0.0f, EaseType::Linear}};
    object->SetActive(true);
    // Index 5 is past the single preset, so the tween's own 1 s applies and 0.5 s leaves it
    // halfway. Had the 0.2 s preset been used, the run would already be over.
    scale->start(true, 5);
    Run(0.5);
    EXPECT_TRUE(scale->isRunning()) << "own duration of 1 s";
    scale->start(true, 0);
    Run(0.3);
    EXPECT_FALSE(scale->isRunning()) << "preset of 0.2 s";
}

TEST_F(TweenTest, DelayWaitsInRealTimeBeforeRunning) {
    TransitionScale* scale = AddScale(TweenType::Once, false);
    scale->delay = 0.5f;
    engine::Time::SetTimeScale(0.0f);
    object->SetActive(true);
    // The wait ends at 0.5 s: at 0.4 s the run has not begun, and at 0.7 s it is about 0.2 s into
    // its 0.5 s.
    Run(0.4);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f) << "a run does not jump to `from`; the object keeps its scale while waiting";
    EXPECT_FALSE(scale->isRunning());
    Run(0.3);
    EXPECT_TRUE(scale->isRunning());
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
    TransitionScale* scale = AddScale(TweenType::PingPong, false);
    int events = 0;
    // The throwing listener is added before the counting one, so a count of 2, from the leg ends
    // at 0.5 and 1.0 s, shows that the exception stops neither the later listener nor the next
    // leg.
    scale->completeAction.AddListener([] { throw std::runtime_error("menu button gone"); });
    scale->completeAction.AddListener([&] { ++events; });
    engine::LogCapture log;
    object->SetActive(true);
    Run(1.2);
    EXPECT_TRUE(log.Contains("menu button gone"));
    EXPECT_EQ(events, 2);
}

TEST_F(TweenTest, OnceDropsListenersAddedByCodeAfterItsRun) {
    TransitionScale* scale = AddScale(TweenType::Once, false);
    int events = 0;
    scale->completeAction.AddListener([&] { ++events; });
    object->SetActive(true);
    Run(1.0);
    // The second run completes too, but the listener was dropped after the first, so the count
    // stays at 1.
    scale->playForward();
    Run(1.0);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(scale->completeAction.RuntimeListenerCount(), 0);
}

TEST_F(TweenTest, HidingThePanelPutsTheScaleBackToFrom) {
    AddScale(TweenType::Once, false);
    object->SetActive(true);
    Run(1.0);
    // The finished run left the scale at 1, so reading 0 afterwards can only come from the
    // deactivation.
    object->SetActive(false);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
}

}  // namespace
}  // namespace Tumblekin
