/*
 * Checks the easing curves as plain functions, then runs tweens on scale, fill and a bare value
 * through the runtime's frame loop. Run advances the runtime in steps of 1/60 second, and the run
 * lengths are picked to stop clearly before or after a tween or delay ends. Several completion
 * callbacks capture test locals by reference, so those tweens have to finish or be stopped before
 * the test body returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIImage.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        // One test sets the time scale to zero, so it is put back here before each test.
        Time::SetTimeScale(1.0f);
        bar_ = CreateGameObject("LevelBar");
        fill_ = CreateGameObject("Fill", &bar_->transform())->AddComponent<UIImage>();
        fill_->type = UIImage::Type::Filled;
        fill_->fillAmount = 0.0f;
    }
    void TearDown() override { Runtime::Reset(); }

    static void Run(double seconds) { Runtime::Get().RunFor(seconds, 1.0 / 60.0); }

    GameObject* bar_ = nullptr;
    UIImage* fill_ = nullptr;
};

TEST(EaseTest, CurvesStartAndEndOnTheirEndsAndBackCurvesOvershoot) {
    struct Case {
        Ease ease;
        float t;
        float value;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},  {Ease::Linear, 1.0f, 1.0f},     {Ease::OutBack, 0.0f, 0.0f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 1.0f, 1.0f}, {Ease::InBack, 0.0f, 0.0f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::InBack, 1.0f, 1.0f},  {Ease::InOutQuad, 0.5f, 0.5f},
    };
    // The back curves mirror each other: in-back at t is 1 minus out-back at 1 - t, so at 0.5 it
    // is 1 - 1.0876975 = -0.0876975.
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    // Out-back peaks about 10% past its target; in-back dips about 10% below its start.
    float peak = 0.0f, dip = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
        dip = std::min(dip, Evaluate(Ease::InBack, i / 100.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_NEAR(dip, -0.1f, 0.01f);
}

// The experience bar: grow with out-back, then settle with in-back once the first is done.
TEST_F(TweenTest, ScaleSequenceEndsExactlyOnEachTargetAndCompletesOnce) {
    bar_->transform().SetLocalScale({0.56691f, 0.56691f, 1.0f});
    int grown = 0, settled = 0;
    float scaleWhenGrown = 0.0f;
    // The second tween is created inside the first one's completion callback, so starting a tween
    // has to work while another is just finishing.
    Tween::Scale(*bar_, 0.7f, 0.4f).SetEase(Ease::OutBack).SetOnComplete([&] {
        ++grown;
        scaleWhenGrown = bar_->transform().localScale().x;
        Tween::Scale(*bar_, 0.56691f, 0.4f).SetEase(Ease::InBack).SetOnComplete([&] { ++settled; });
    });
    // At 0.3 of 0.4 seconds t is 0.75, where out-back gives about 1.064; the scale is then near
    // 0.567 + 0.133 * 1.064 = 0.709, just above the target.
    Run(0.3);
    EXPECT_GT(bar_->transform().localScale().x, 0.7f) << "out-back overshoots its target before the end";
    EXPECT_EQ(grown, 0);
    Run(0.12);
    EXPECT_EQ(grown, 1);
    // The callback must already see the exact target, so the final value has to be written before
    // completion is reported.
    EXPECT_FLOAT_EQ(scaleWhenGrown, 0.7f);
    Run(0.5);
    EXPECT_FLOAT_EQ(bar_->transform().localScale().x, 0.56691f);
    EXPECT_FLOAT_EQ(bar_->transform().localScale().y, 0.56691f);
    // z began at 1, so this shows that the tween drives all three axes and not only x and y.
    EXPECT_FLOAT_EQ(bar_->transform().localScale().z, 0.56691f);
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, FillMovesLinearlyFromWhereItIs) {
    fill_->fillAmount = 0.2f;
    bool done = false;
    Tween::Fill(*fill_, 0.6f, 0.5f).SetOnComplete([&] { done = true; });
    Run(0.25);
    // Halfway from 0.2 to 0.6 is 0.4. One frame moves the fill by about 0.013, so the tolerance
    // forgives being a frame early or late.
    EXPECT_NEAR(fill_->fillAmount, 0.4f, 0.02f);
    EXPECT_FALSE(done);
    Run(0.3);
    EXPECT_FLOAT_EQ(fill_->fillAmount, 0.6f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, CancelledAndOrphanedTweensStopWithoutCompleting) {
    int completions = 0;
    TweenHandle fill = Tween::Fill(*fill_, 1.0f, 0.5f).SetOnComplete([&] { ++completions; });
    Tween::Scale(*bar_, 2.0f, 0.5f).SetOnComplete([&] { ++completions; });
    GameObject* other = CreateGameObject("Other");
    Tween::Scale(*other, 3.0f, 0.5f).SetOnComplete([&] { ++completions; });
    Run(0.1);
    // The three tweens end in three ways: through the handle, through the target object, and by
    // destroying the target.
    fill.Cancel();
    Tween::Cancel(*bar_);
    const float stoppedAt = fill_->fillAmount;
    Runtime::Get().DestroyImmediate(other);
    // Twice the tweens' duration, so one that was still alive would have completed by now.
    Run(1.0);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(fill_->fillAmount, stoppedAt);
    EXPECT_FALSE(fill.isActive());
    EXPECT_FALSE(Tween::IsTweening(*bar_));
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPausedAndDelaysWait) {
    Time::SetTimeScale(0.0f);
    Tween::Fill(*fill_, 1.0f, 0.2f).SetIgnoreTimeScale();
    GameObject* other = CreateGameObject("Other");
    // Same length as the fill tween but without the flag, which makes it the control: frames pass,
    // yet it must not move.
    Tween::Scale(*other, 2.0f, 0.2f);
    Run(0.3);
    EXPECT_FLOAT_EQ(fill_->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 1.0f) << "game-time tweens wait for the game";

    Time::SetTimeScale(1.0f);
    // -1 lies outside the 10 to 20 range, so finding it unchanged proves that the setter was not
    // called during the delay.
    float seen = -1.0f;
    Tween::Value(nullptr, 10.0f, 20.0f, 0.1f, [&](float v) { seen = v; }).SetDelay(0.5f);
    Run(0.4);
    EXPECT_EQ(seen, -1.0f) << "still waiting out its delay";
    // The total of 0.7 seconds passes the end at 0.5 + 0.1 = 0.6.
    Run(0.3);
    EXPECT_FLOAT_EQ(seen, 20.0f);
}

}  // namespace
}  // namespace engine
