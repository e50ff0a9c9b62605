/*
 * Checks the easing functions at chosen moments: single values along each curve, an unknown curve,
 * and vectors eased component by component. The change functions take a start and an end value,
 * whereas EaseInQuad takes the time first and then a start, a change and a duration.
 */
#include <gtest/gtest.h>

#include "presentation/Easing.h"

namespace Tumblekin {
namespace {

struct EaseCase {
    EaseType type;
    float t;
    float expected;
};

class EasingValues : public ::testing::TestWithParam<EaseCase> {};

// From 0 to 10 over 1 s.
TEST_P(EasingValues, FollowTheirCurve) {
    const EaseCase c = GetParam();
    EXPECT_FLOAT_EQ(Easing::changeValue(0.0f, 10.0f, c.t, 1.0f, c.type), c.expected);
}

// Halfway through, ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way and ease-in 0.5 * 0.5 =
// 0.25, hence 7.5 and 2.5.
INSTANTIATE_TEST_SUITE_P(Curves, EasingValues,
                         ::testing::Values(EaseCase{EaseType::EaseOutQuad, 0.5f, 7.5f},
                                           EaseCase{EaseType::EaseInQuad, 0.5f, 2.5f},
                                           EaseCase{EaseType::Linear, 0.5f, 5.0f},
                                           EaseCase{EaseType::EaseOutQuad, 0.0f, 0.0f},
                                           EaseCase{EaseType::EaseOutQuad, 1.0f, 10.0f},
                                           EaseCase{EaseType::EaseInQuad, 1.0f, 10.0f},
                                           // t is not clamped: an overshooting frame overshoots the value.
                                           EaseCase{EaseType::Linear, 1.5f, 15.0f}));

TEST(Easing, UnknownCurveGivesZero) {
    // The cast makes a value that names none of the curves used above. Starting from 3 tells a
    // zero result apart from one that merely returns the start.
    EXPECT_EQ(Easing::changeValue(3.0f, 10.0f, 0.5f, 1.0f, static_cast<EaseType>(7)), 0.0f);
    EXPECT_EQ(Easing::changeVector2({3, 3}, {10, 10}, 0.5f, 1.0f, static_cast<EaseType>(7)), engine::Vec2());
}

TEST(Easing, VectorsEaseEachComponentAndCountDownwardRanges) {
    const engine::Vec3 v = Easing::changeVector3({0, 10, 4}, {10, 0, 4}, 0.5f, 1.0f, EaseType::EaseOutQuad);
    EXPECT_FLOAT_EQ(v.x, 7.5f);
    // Falling from 10 to 0, three quarters of the way leaves 2.5; equal ends, as in z, stay put.
    EXPECT_FLOAT_EQ(v.y, 2.5f);
    EXPECT_FLOAT_EQ(v.z, 4.0f);
    // Half the duration gives 2 + 8 * 0.25 = 4; with 8 as the end value it would be 3.5.
    EXPECT_FLOAT_EQ(Easing::EaseInQuad(1.0f, 2.0f, 8.0f, 2.0f), 4.0f);
}

}  // namespace
}  // namespace Tumblekin
