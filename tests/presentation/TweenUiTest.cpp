/*
 * Checks the move, alpha and colour tweens on UI objects: their end values, the clock they follow
 * and the component they paint. Tests add tweens and targets to an inactive object, activate it
 * and then advance the runtime by seconds or by a single frame. Moves keep going while the time
 * scale is 0, whereas fades and colour shifts stand still until it is raised again. Results are
 * read from the painted component, so the target must be on the same object as its tween.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "presentation/TransitionAlpha.h"
#include "presentation/TransitionColor.h"
#include "presentation/TransitionMove.h"

namespace Tumblekin {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class TweenUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        object = engine::CreateGameObject("Card");
        object->SetActive(false);
        // The rect is added before any tween, so a move tween has an anchored position to drive by
        // the time the object is activated.
        rect = object->AddComponent<engine::RectTransform>();
    }

    // Leaves type and delay at their defaults and starts on activation. `oneTime` is off so that
    // the component outlives its run and the tests can go on using the returned pointer.
    TransitionMove* AddMove() {
        auto* move = object->AddComponent<TransitionMove>();
        move->from = {0, -100};
        move->to = {0, 0};
        move->duration = 0.5f;
        move->oneTime = false;
        return move;
    }

    void Run(double seconds) { engine::Runtime::Get().RunFor(seconds, kFrame); }
    // Advances exactly one frame, for checks on what is visible between the start of a run and its
    // first step.
    void Frame() { engine::Runtime::Get().Frame(kFrame); }

    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(TweenUiTest, MoveSlidesWhileTheGameIsPaused) {
    AddMove();
    engine::Time::SetTimeScale(0.0f);
    object->SetActive(true);
    Run(0.25);
    // Halfway through the 0.5 s run, y should be near -50; the bounds of -75 and -25 leave room
    // for the easing.
    EXPECT_GT(rect->anchoredPosition.y, -75.0f);
    EXPECT_LT(rect->anchoredPosition.y, -25.0f);
    Run(0.5);
    EXPECT_EQ(rect->anchoredPosition, engine::Vec2(0, 0));
}

TEST_F(TweenUiTest, PlayReverseShowsFromForAFrameThenSlidesBackFromTo) {
    TransitionMove* move = AddMove();
    object->SetActive(true);
    Run(1.0);
    ASSERT_EQ(rect->anchoredPosition, engine::Vec2(0, 0));
    move->playReverse();
    // No frame has passed yet, so this is the position set by the call itself. The next frame
    // starts the reverse run at `to`, which makes y jump from -100 to nearly 0 before it slides
    // back.
    EXPECT_EQ(rect->anchoredPosition, move->from);
    Frame();
    EXPECT_GT(rect->anchoredPosition.y, -10.0f) << "the first frame of the run is next to `to`";
    Run(0.6);
    EXPECT_EQ(rect->anchoredPosition, move->from);
}

TEST_F(TweenUiTest, RunOnEnableRestartsEveryTimeThePanelIsShown) {
    TransitionMove* move = AddMove();
    object->SetActive(true);
    Run(1.0);
    object->SetActive(false);
    EXPECT_EQ(rect->anchoredPosition, move->from) << "hidden panels wait at `from`";
    object->SetActive(true);
    // Checked before any frame runs: activation itself has to start the run, not a later update.
    EXPECT_TRUE(move->isRunning());
    Run(1.0);
    EXPECT_EQ(rect->anchoredPosition, move->to);
}

TEST_F(TweenUiTest, MoveDelayLoopRunsThenRestsOnRealTime) {
    TransitionMove* move = AddMove();
    move->type = TweenType::Loop;
    move->delay = 0.3f;
    move->useDelayInLoop = true;
    engine::Time::SetTimeScale(0.0f);
    object->SetActive(true);
    // With a 0.3 s delay and a 0.5 s run, the tween waits until 0.3, runs until 0.8, rests until
    // 1.1 and then runs again. The checks fall at 0.2, 0.4, 0.9 and 1.2 s, one inside each phase.
    Run(0.2);
    EXPECT_FALSE(move->isRunning());
    Run(0.2);
    EXPECT_TRUE(move->isRunning());
    Run(0.5);  // past the run's length: it rests again for the delay
    EXPECT_FALSE(move->isRunning());
    Run(0.3);
    EXPECT_TRUE(move->isRunning());
}

// The fades and colour shifts of the arena freeze with the match.
TEST_F(TweenUiTest, AlphaAndColourFreezeWhileTheGameIsPaused) {
    auto* image = object->AddComponent<engine::UIImage>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto* fade = object->AddComponent<TransitionAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 0.5f;
    fade->oneTime = false;

    // The colour shift gets an object of its own, so the text it paints is separate from the image
    // that the fade paints.
    engine::GameObject* label = engine::CreateGameObject("Label");
    label->SetActive(false);
    auto* text = label->AddComponent<engine::UIText>();
    auto* shift = label->AddComponent<TransitionColor>();
    shift->from = engine::Color::White();
    shift->to = engine::Color::Red();
    shift->duration = 0.5f;
    shift->oneTime = false;

    engine::Time::SetTimeScale(0.0f);
    object->SetActive(true);
    label->SetActive(true);
    Run(1.0);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(text->color, engine::Color::White());

    // Neither tween is restarted here. Raising the time scale is enough for the runs begun under
    // the pause to finish.
    engine::Time::SetTimeScale(1.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f) << "a fade keeps the other channels";
    EXPECT_EQ(text->color, engine::Color::Red());
}

TEST_F(TweenUiTest, AlphaFadesTheFirstTargetAndFallsBackToTheGroup) {
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* fade = object->AddComponent<TransitionAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = 0.2f;
    fade->oneTime = false;
    // Starts the group at a value that is neither `from` nor `to`, so the final 1 must have been
    // written by the fade.
    group->alpha = 0.5f;
    object->SetActive(true);
    Run(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    // The sprite was added after the first run, so this also shows that the target is looked up
    // again for a new run. Passing false runs the fade backwards, from 1 to 0, and the group keeps
    // the 1 it had reached.
    fade->startAnim(false, -1);
    Run(0.5);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f) << "a sprite comes before the group";
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(TweenUiTest, ATweenWithNothingToPaintDoesNothing) {
    // `oneTime` is left at its default, so the tween may remove itself. The handle then tests as
    // false, where a raw pointer would be left dangling.
    engine::Handle<TransitionColor> shift = object->AddComponent<TransitionColor>();
    shift->duration = 0.1f;
    object->SetActive(true);
    Run(0.5);
    // A one-time tween may already have removed itself; a live one must not be running.
    EXPECT_TRUE(!shift || !shift->isRunning());
}

}  // namespace
}  // namespace Tumblekin
