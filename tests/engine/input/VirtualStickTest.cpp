/*
 * Checks how held keys and scripted directions become a touch on the on-screen stick. Once a
 * centre and radius are set, a direction first presses a finger on the centre, then moves it out
 * in the next frame, and lifts it when the direction returns to zero. Tests that look at the
 * deflection therefore run two frames after the first push. Positions are compared as offsets from
 * the centre, scaled by the radius.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "InputTestFixture.h"

namespace engine::test {
namespace {

constexpr Vec2 kCentre{1600, 300};
constexpr float kRadius = 100.0f;

class VirtualStickTest : public InputTest {
protected:
    // Allows a thousandth of a pixel, since scaling a direction by the radius rounds in float.
    void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }
};

struct KeyCase {
    // Used as the suffix of the generated test's name, where gtest accepts no spaces or
    // punctuation.
    const char* name;
    std::vector<Key> keys;
    // Has length 1, because the test multiplies it by the radius to get the expected offset.
    Vec2 direction;
};

class VirtualStickKeys : public VirtualStickTest, public ::testing::WithParamInterface<KeyCase> {};

// The finger goes down on the centre first, so the stick sees an ordinary
// press (and does not re-centre under an off-centre finger), then moves out
// by the full radius in the held direction.
TEST_P(VirtualStickKeys, HeldKeysPressTheCentreThenDeflectByTheRadius) {
    Input::SetVirtualStickCentre(kCentre, kRadius);
    for (Key key : GetParam().keys) ScriptedInput::PressKey(key);

    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Began);
    EXPECT_EQ(OnlyTouch().position, kCentre);

    Frame();
    Touch touch = OnlyTouch();
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    // For UpLeft this is about (1600 - 70.71, 300 + 70.71) = (1529.29, 370.71).
    ExpectNear(touch.position, kCentre + GetParam().direction * kRadius);
    EXPECT_NEAR((touch.position - kCentre).Length(), kRadius, 1e-3f) << "diagonals are not longer";

    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Stationary);

    for (Key key : GetParam().keys) ScriptedInput::ReleaseKey(key);
    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// About 0.7071. Its square is 0.5, so a diagonal built from two of them has length 1.
const float kDiagonal = std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(Directions, VirtualStickKeys,
                         ::testing::Values(KeyCase{"Right", {Key::Right}, {1, 0}},
                                           KeyCase{"D", {Key::D}, {1, 0}},
                                           KeyCase{"W", {Key::W}, {0, 1}},
                                           KeyCase{"Down", {Key::Down}, {0, -1}},
                                           KeyCase{"UpLeft", {Key::Up, Key::Left}, {-kDiagonal, kDiagonal}},
                                           KeyCase{"SA", {Key::S, Key::A}, {-kDiagonal, -kDiagonal}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VirtualStickTest, OpposingKeysCancelAndLiftTheFinger) {
    Input::SetVirtualStickCentre(kCentre, kRadius);
    ScriptedInput::PressKey(Key::Left);
    Frame();
    // Left is still held, so the two directions add up to zero, which ends the touch just as
    // letting go would.
    ScriptedInput::PressKey(Key::Right);
    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);
}

TEST_F(VirtualStickTest, KeysDoNothingUntilTheStickTellsWhereItIs) {
    ScriptedInput::PressKey(Key::Right);
    Frame();
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(VirtualStickTest, ScriptedStickDirectionKeepsItsMagnitude) {
    Input::SetVirtualStickCentre(kCentre, kRadius);
    ScriptedInput::SetStickDirection(0, {0.3f, -0.4f});
    Frame();
    Frame();
    // 0.3 * 100 = 30 and -0.4 * 100 = -40: a half push, of length 0.5, stays a half push.
    ExpectNear(OnlyTouch().position - kCentre, Vec2(30, -40));
    // The finger is already down, so one frame is enough now. The length is 5, so the direction is
    // cut back to (0.6, 0.8) before the radius is applied, giving (60, 80).
    ScriptedInput::SetStickDirection(0, {3.0f, 4.0f});
    Frame();
    ExpectNear(OnlyTouch().position - kCentre, Vec2(60, 80));  // a push past the edge stops at the radius
    ScriptedInput::SetStickDirection(0, {});
    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);
}

TEST_F(VirtualStickTest, InTheDuelWasdDrivesTheSecondStickAndArrowsTheFirst) {
    const Vec2 secondCentre{300, 300};
    Input::SetVirtualStickCentre(kCentre, kRadius);
    Input::SetSecondVirtualStick(secondCentre, 50.0f);
    ScriptedInput::PressKey(Key::W);
    ScriptedInput::PressKey(Key::Left);
    Frame();
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The positions are searched because the order in which the two stick fingers are listed is
    // not part of what is tested. Left gives (1500, 300) on the first stick, and W gives (300,
    // 350) on the second with its own radius of 50.
    std::vector<Vec2> positions;
    for (const Touch& touch : Input::touches()) positions.push_back(touch.position);
    EXPECT_NE(std::find(positions.begin(), positions.end(), kCentre + Vec2(-kRadius, 0)), positions.end());
    EXPECT_NE(std::find(positions.begin(), positions.end(), secondCentre + Vec2(0, 50)), positions.end());
}

TEST_F(VirtualStickTest, ClearingTheStickLiftsItsFinger) {
    Input::SetVirtualStickCentre(kCentre, kRadius);
    ScriptedInput::PressKey(Key::Up);
    Frame();
    // Up is still held here. The finger must lift all the same, and must not come back while there
    // is no stick.
    Input::ClearVirtualStick();
    Frame();
    EXPECT_EQ(OnlyTouch().phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine::test
