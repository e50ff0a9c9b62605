/*
 * Drives scripted fingers, mouse buttons and keys through the headless source and checks the state
 * that Input reports frame by frame. Scripted calls only queue input; the following Frame() turns
 * it into phases, positions and one-frame flags, so each check depends on how many frames have run
 * since the call. A finger stays listed for the one frame in which it ends and is gone in the
 * next.
 */
#include "InputTestFixture.h"

namespace engine::test {
namespace {

class TouchPhaseTest : public InputTest {};

TEST_F(TouchPhaseTest, FingerGoesThroughBeganMovedStationaryEndedThenIsGone) {
    int finger = ScriptedInput::Press({100, 200});
    EXPECT_EQ(Input::touchCount(), 0) << "nothing changes before the next frame starts";

    Frame();
    Touch began = OnlyTouch();
    EXPECT_EQ(began.fingerId, finger);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_EQ(began.position, Vec2(100, 200));
    EXPECT_EQ(began.deltaPosition, Vec2(0, 0));

    ScriptedInput::Move(finger, {130, 190});
    Frame();
    Touch moved = OnlyTouch();
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // The delta is measured from the previous frame's position: 130 - 100 = 30 and 190 - 200 =
    // -10.
    EXPECT_EQ(moved.deltaPosition, Vec2(30, -10));

    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Stationary);
    // Reading a touch does not use it up; it stays the same until the next frame.
    EXPECT_EQ(OnlyTouch().deltaPosition, Vec2(0, 0));

    // A move and a release before the same frame fold into one Ended touch, which still carries
    // the last step: 140 - 130 = 10.
    ScriptedInput::Move(finger, {140, 190});
    ScriptedInput::Release(finger);
    Frame();
    Touch ended = OnlyTouch();
    EXPECT_EQ(ended.phase, TouchPhase::Ended);
    EXPECT_EQ(ended.position, Vec2(140, 190)) << "lifts where it last was";
    EXPECT_EQ(ended.deltaPosition, Vec2(10, 0));

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A quick tap between two frames must not be lost: the UI would never see the press.
TEST_F(TouchPhaseTest, PressAndReleaseBeforeOneFrameStillShowBeganThenEnded) {
    int finger = ScriptedInput::Press({50, 60});
    ScriptedInput::Move(finger, {55, 60});
    ScriptedInput::Release(finger);

    // A touch has one phase per frame, so the press is shown first, at the place where it landed.
    // The move and the release wait for the second frame, which is why the position is still (50,
    // 60) here.
    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Began);
    EXPECT_EQ(OnlyTouch().position, Vec2(50, 60));
    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);
    EXPECT_EQ(OnlyTouch().position, Vec2(55, 60));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchPhaseTest, FingerIdsAreTheLowestFreeAndReusedOnlyAfterTheEndedFrame) {
    int first = ScriptedInput::Press({10, 10});
    int second = ScriptedInput::Press({20, 20});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // Id 0 is still taken by the ending finger and id 1 is down, so the new press gets 2. The
    // first Frame() reports finger 0 as Ended and the second drops it, which makes 0 the lowest
    // free id again.
    ScriptedInput::Release(first);
    EXPECT_EQ(ScriptedInput::Press({30, 30}), 2) << "finger 0 still reports its Ended frame";
    Frame();
    Frame();
    EXPECT_EQ(ScriptedInput::Press({40, 40}), 0);
}

TEST_F(TouchPhaseTest, CancelAllTouchesEndsEveryFingerAsCanceled) {
    ScriptedInput::Press({10, 10});
    ScriptedInput::Press({20, 20});
    Frame();
    // Like scripted input, the cancel shows in the next frame, and both fingers stay listed for
    // that frame so the game can react.
    Input::CancelAllTouches();
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    for (const Touch& touch : Input::touches()) EXPECT_EQ(touch.phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchPhaseTest, OutOfRangeTouchIndexGivesACanceledPlaceholder) {
    // No finger is down, so both indexes are out of range, one too high and one negative. The
    // caller gets a touch it can read, with finger id -1, instead of a failure.
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(-1).fingerId, -1);
}

// Button 0 is reported twice over, as a mouse button and as a touch at the mouse position, so code
// that reads touches also works with a mouse.
TEST_F(TouchPhaseTest, LeftMouseButtonIsOneMoreFinger) {
    ScriptedInput::MoveMouse({300, 400});
    ScriptedInput::PressMouseButton(0);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 400));
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Began);
    EXPECT_EQ(OnlyTouch().position, Vec2(300, 400));

    ScriptedInput::MoveMouse({320, 380});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Moved);
    // 320 - 300 = 20 and 380 - 400 = -20, the same rule as for fingers.
    EXPECT_EQ(OnlyTouch().deltaPosition, Vec2(20, -20));

    ScriptedInput::ReleaseMouseButton(0);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchPhaseTest, RightMouseButtonIsNotAFinger) {
    ScriptedInput::PressMouseButton(1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchPhaseTest, KeysReportDownHeldAndUpOnTheRightFrames) {
    ScriptedInput::PressKey(Key::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    // With no new event the key stays held, but its down flag lasts only for the frame of the
    // press.
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    ScriptedInput::ReleaseKey(Key::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(TouchPhaseTest, EscapeIsBackForExactlyOneFrame) {
    // Both calls come before one frame. The press is shown first and the release is held back a
    // frame, as with a quick tap.
    ScriptedInput::PressKey(Key::Escape);
    ScriptedInput::ReleaseKey(Key::Escape);
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    Frame();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape)) << "the release waits for the frame after the press";
    // Raises the same flag without any key being involved.
    ScriptedInput::PressBack();
    Frame();
    EXPECT_TRUE(Input::BackPressed());
}

}  // namespace
}  // namespace engine::test
