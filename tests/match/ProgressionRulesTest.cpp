#include "match/ProgressionRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tumblekin {
namespace {

struct GainCase {
    int level;
    float exp;
    int xp;
    int expectedLevel;
    float expectedExp;
};

class ExperienceGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(ExperienceGain, FollowsTheCurveAndGainsAtMostOneLevel) {
    const GainCase& c = GetParam();
    const ProgressionRules::Experience result = ProgressionRules::GainExp(c.level, c.exp, c.xp);
    EXPECT_EQ(result.level, c.expectedLevel);
    EXPECT_NEAR(result.exp, c.expectedExp, 1e-3f);
    EXPECT_EQ(result.levelledUp, c.expectedLevel != c.level);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, ExperienceGain,
                         ::testing::Values(GainCase{1, 0.0f, 1, 1, 0.10517f},     // a loss at level 1
                                           GainCase{1, 0.0f, 7, 2, 0.01375f},     // a duel win levels up at once
                                           GainCase{7, 0.0f, 15, 7, 0.23898f},    // a boss win at level 7
                                           GainCase{1, 0.95f, 1, 2, 0.05517f},    // the loss that tips the bar
                                           GainCase{1, 0.0f, 0, 1, 0.0f},         // a survival run without kills
                                           GainCase{1, 0.9f, 30, 2, 18.98554f}));  // only one level per gain

TEST(ExperienceGainPrecision, IsComputedInSinglePrecision) {
    // The saved bar must be bit-for-bit what float arithmetic gives, not a rounded double.
    const float expected = 0.35f + (std::exp(static_cast<float>(9) * 0.1f / static_cast<float>(3)) - 1.0f);
    EXPECT_EQ(ProgressionRules::GainExp(3, 0.35f, 9).exp, expected);
}

TEST(EnemyWeaponRotation, FollowsTheWorkedValues) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 4}, {2, 4}, {4, 5}, {22, 23}, {23, 25}, {28, 29}, {29, 1}, {31, 1}};
    for (auto [before, after] : cases) EXPECT_EQ(ProgressionRules::NextEnemyWeapon(before), after) << "from " << before;
}

TEST(EnemyWeaponRotation, NeverLandsOnTwoThreeOrTwentyFour) {
    int weapon = 0;
    for (int i = 0; i < 100; ++i) {
        weapon = ProgressionRules::NextEnemyWeapon(weapon);
        EXPECT_TRUE(weapon >= 1 && weapon <= 29 && weapon != 2 && weapon != 3 && weapon != 24) << weapon;
    }
}

TEST(BossRotation, CyclesOverTheBossesAndNeverReachesTheOrdinaryEnemy) {
    EXPECT_EQ(ProgressionRules::NextBossIndex(1, 4), 2);
    EXPECT_EQ(ProgressionRules::NextBossIndex(3, 4), 1);
    EXPECT_EQ(ProgressionRules::NextBossIndex(1, 2), 1);
}

}  // namespace
}  // namespace Tumblekin
