/*
 * Checks the amounts a finished match pays, the levels at which a rating prompt is offered, and
 * the reading of the tuning data behind losses and prompts. Payouts and faulty tuning texts are
 * tables of named cases run through one test body each, so a new case needs only a new row. The
 * shipped tuning file is read as well and compared with its expected numbers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "match/Payouts.h"
#include "match/ProgressionTuning.h"

namespace Tumblekin {
namespace {

// One row of the payout table: the payout is already computed when the row is built, and the test
// only compares it with the two expected amounts.
struct PayoutCase {
    const char* name;
    Payouts::Payout payout;
    int32_t coins;
    int32_t experience;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be printed as raw bytes.
void PrintTo(const PayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class PayoutAmounts : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(PayoutAmounts, PayTheModesAmounts) {
    const PayoutCase& c = GetParam();
    EXPECT_EQ(c.payout.coins, c.coins);
    EXPECT_EQ(c.payout.experience, c.experience);
}

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// Seven survival kills at 5 coins and 1 experience give 35 and 7. Five times kTop does not fit in
// 32 bits, so that row expects the coins to stop at the maximum. The names become test names and
// must be unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Modes, PayoutAmounts,
    ::testing::Values(PayoutCase{"DuelWin", Payouts::Win(Constants::TwoPlayerMode), 25, 7},
                      PayoutCase{"BossWin", Payouts::Win(Constants::BossMode), 100, 15},
                      PayoutCase{"FourFighterWin", Payouts::Win(Constants::FourPlayerMode), 75, 13},
                      PayoutCase{"SurvivalRunOfSevenKills", Payouts::SurvivalRun(Constants::SurvivalMode, 7), 35, 7},
                      PayoutCase{"RunWithoutAKill", Payouts::SurvivalRun(Constants::Sprunki, 0), 0, 0},
                      PayoutCase{"EditedKillCountStopsAtTheTop", Payouts::SurvivalRun(Constants::SquidGame, kTop), kTop,
                                 kTop},
                      PayoutCase{"LossOfTheBuiltInNumbers", Payouts::Loss(ProgressionTuning{}), 5, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RatingPrompt, ComesOnlyAtTheTunedLevels) {
    ProgressionTuning tuning;
    tuning.ratingPromptLevels = {3, 8};
    // Levels below, between and above the tuned ones are refused. 6 and 11 are prompt levels in
    // the shipped file, so they also show that the tuning passed in is what counts.
    for (int32_t level : {1, 2, 4, 7, 9, 6, 11}) EXPECT_FALSE(Payouts::OffersRatingPrompt(level, tuning)) << level;
    EXPECT_TRUE(Payouts::OffersRatingPrompt(3, tuning));
    EXPECT_TRUE(Payouts::OffersRatingPrompt(8, tuning));
}

// The shipped file is what a player's losses and rating prompts follow.
TEST(ProgressionTuningFile, TheShippedFileHoldsTheGamesNumbers) {
    std::string error;
    const auto tuning = ProgressionTuning::Read(std::string(TUMBLEKIN_ASSETS_DIR) + "/tuning/progression.json", error);
    ASSERT_TRUE(tuning) << error;
    EXPECT_EQ(tuning->lossCoins, 5);
    EXPECT_EQ(tuning->lossExperience, 1);
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(tuning->ratingPromptLevels, (std::vector<int32_t>{6, 11, 20, 35}));
}

struct BrokenTuning {
    const char* name;
    const char* text;
    const char* message;  // after "progression.json: "
};

void PrintTo(const BrokenTuning& c, std::ostream* out) {
    *out << c.name;
}

class BrokenTuningFile : public ::testing::TestWithParam<BrokenTuning> {};

// A refused text must also explain itself: the message starts with the file name handed to Parse
// and then names the entry at fault.
TEST_P(BrokenTuningFile, IsRefusedNamingTheEntry) {
    std::string error;
    EXPECT_FALSE(ProgressionTuning::Parse(GetParam().text, "progression.json", error));
    EXPECT_EQ(error, std::string("progression.json: ") + GetParam().message);
}

// Each text has a single fault, so the expected message is unambiguous. List entries are counted
// from 0, which makes the 0 in [6, 0] entry 1. The misspelt case has the three required entries in
// order and is refused for the extra one alone.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenTuningFile,
    ::testing::Values(
        BrokenTuning{"NotAnObject", "[5]",
                     "expected an object with \"lossCoins\", \"lossExperience\" and \"ratingPromptLevels\""},
        BrokenTuning{"CoinsAsText", R"({"lossCoins": "5", "lossExperience": 1, "ratingPromptLevels": []})",
                     "\"lossCoins\" must be a whole number from 0 up"},
        BrokenTuning{"NegativeExperience", R"({"lossCoins": 5, "lossExperience": -1, "ratingPromptLevels": []})",
                     "\"lossExperience\" must be a whole number from 0 up"},
        BrokenTuning{"MissingLevels", R"({"lossCoins": 5, "lossExperience": 1})",
                     "\"ratingPromptLevels\" must be a list of levels"},
        BrokenTuning{"LevelZero", R"({"lossCoins": 5, "lossExperience": 1, "ratingPromptLevels": [6, 0]})",
                     "\"ratingPromptLevels\" entry 1 must be a level from 1 up"},
        BrokenTuning{"MisspeltEntry",
                     R"({"lossCoins": 5, "lossExperience": 1, "ratingPromptLevels": [6], "lossCoin": 9})",
                     "unknown entry \"lossCoin\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tumblekin
