/*
 * Follows a weapon tournament from its pairings to its score table, then plays a few real bouts
 * through App::Main. Schedule makes the bouts, ParseBoutLine turns a bout's printed line into a
 * Result, and Table and LengthSummary reduce the results to figures. TournamentBout::BoutLine
 * writes the line that ParseBoutLine reads, so the two have to change together. The first weapon
 * of a bout belongs to the blue fighter and the second to the red one, and a knock-out always
 * means that red was knocked out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/App.h"
#include "app/Tournament.h"
#include "app/TournamentBout.h"
#include "engine/core/Log.h"

namespace Tumblekin {
namespace {

TEST(TournamentSchedule, EveryWeaponFightsEveryOtherFromBothSidesOncePerSeed) {
    const auto bouts = Tournament::Schedule({1, 5, 9}, 2);
    // Three weapons make 3 * 2 = 6 ordered pairs, and two seeds for each pair make 12 bouts.
    ASSERT_EQ(bouts.size(), 12u);
    std::map<int, int> asFirst, asSecond;
    std::map<unsigned, int> seeds;
    for (const auto& bout : bouts) {
        EXPECT_NE(bout.first, bout.second);
        ++asFirst[bout.first];
        ++asSecond[bout.second];
        ++seeds[bout.seed];
    }
    for (int weapon : {1, 5, 9}) {
        // Each weapon meets two opponents with two seeds each, so it stands 2 * 2 = 4 times on
        // either side.
        EXPECT_EQ(asFirst[weapon], 4);
        EXPECT_EQ(asSecond[weapon], 4);
    }
    EXPECT_EQ(seeds.size(), bouts.size()) << "every bout draws from its own seed";
}

// The red fighter's template has no Great sword: a bout giving it one sent it in unarmed.
TEST(TournamentSchedule, AWeaponTheRedSideCannotHoldFightsOnlyFromTheBlueSide) {
    const auto bouts = Tournament::Schedule({1, 5, 31}, 1);
    // Of the 6 ordered pairs, 1 against 31 and 5 against 31 drop out because red would hold weapon
    // 31. The 4 left include both bouts where blue holds it.
    ASSERT_EQ(bouts.size(), 4u);
    for (const auto& bout : bouts) EXPECT_NE(bout.second, 31);
    EXPECT_EQ(std::count_if(bouts.begin(), bouts.end(), [](const auto& bout) { return bout.first == 31; }), 2);
}

TEST(TournamentBoutLine, OnlyACompleteBoutLineCounts) {
    struct Case { const char* line; bool accepted; };
    // The accepted lines carry no "knock_out", so that field is optional, but the sixth line shows
    // that it must not be text when present. The other refused lines have an unknown winner, text
    // in place of a number, no "hp", or are not bout lines at all, as happens when log output is
    // mixed in.
    const Case cases[] = {
        {R"({"weapons":[1,2],"winner":"first","game_seconds":12.5,"hp":[0.4,0.0]})", true},
        {R"({"weapons":[1,2],"winner":"draw","game_seconds":200,"hp":[0.5,0.5]})", true},
        {R"({"weapons":[1,2],"winner":"both","game_seconds":1,"hp":[0,0]})", false},
        {R"({"weapons":[1,2],"winner":"first","game_seconds":"soon","hp":[0,0]})", false},
        {R"({"weapons":[1,2],"winner":"first","game_seconds":3})", false},
        {R"({"weapons":[1,2],"winner":"first","game_seconds":3,"hp":[1,0],"knock_out":"yes"})", false},
        {R"([warning] Fetch encountered an error)", false},
        {R"({"mode":"TwoPlayerMode","outcome":"win"})", false},
        {"", false},
    };
    for (const Case& c : cases) {
        Tournament::Result result;
        EXPECT_EQ(Tournament::ParseBoutLine(c.line, result), c.accepted) << c.line;
    }
}

TEST(TournamentBoutLine, ABoutLineSaysWhetherTheRedFighterWasKnockedOut) {
    for (bool knockedOut : {true, false}) {
        Tournament::Result result;
        // A round trip through the writer and the reader. 12.5 has an exact binary form, so the
        // seconds can be compared without a tolerance.
        const std::string line = TournamentBout::BoutLine(4, 9, "first", 12.5, 0.5f, 0.0f, knockedOut);
        ASSERT_TRUE(Tournament::ParseBoutLine(line, result)) << line;
        EXPECT_EQ(result.knockOut, knockedOut);
        EXPECT_EQ(result.winner, "first");
        EXPECT_DOUBLE_EQ(result.seconds, 12.5);
    }
}

TEST(TournamentTable, ScoresBothSidesAndLeavesUnstartedBoutsOut) {
    // Each row is the bout (first weapon, second weapon, seed), the winner, the seconds, and the
    // health left to the first and second fighter.
    std::vector<Tournament::Result> results = {
        {{1, 2, 1}, "first", 10.0, 0.5f, 0.0f},
        {{2, 1, 2}, "first", 20.0, 0.25f, 0.0f},
        {{1, 2, 3}, "draw", 200.0, 0.5f, 0.5f},
        {{2, 1, 4}, "none", 0.0, 0.0f, 0.0f},
    };
    const auto rows = Tournament::Table(results);
    ASSERT_EQ(rows.size(), 2u);
    // The order of the rows is not part of the test, so each weapon's row is looked up by its
    // number.
    const auto& one = rows[0].weapon == 1 ? rows[0] : rows[1];
    const auto& two = rows[0].weapon == 2 ? rows[0] : rows[1];
    EXPECT_EQ(one.bouts, 3);
    EXPECT_EQ(one.wins, 1);
    EXPECT_EQ(one.losses, 1);
    EXPECT_EQ(one.draws, 1);
    // One win, one loss and one draw. Wins divided by all bouts would give 1 / 3 and fail here.
    EXPECT_DOUBLE_EQ(one.WinRate(), 0.5);
    EXPECT_DOUBLE_EQ(two.WinRate(), 0.5);
    // Damage dealt is the health the opponent lost, whichever side the weapon was on: 1 - 0.0,
    // then 1 - 0.25 with weapon 1 as second, then 1 - 0.5 in the draw.
    EXPECT_NEAR(one.damageDealt, 1.0 + 0.75 + 0.5, 1e-6);
    const auto lengths = Tournament::LengthSummary(results);
    EXPECT_EQ(lengths, (std::vector<double>{10.0, 10.0, 20.0, 20.0})) << "draws and unstarted bouts are no length";
}

// Real bouts through the shipped main scene, both fighters under the computer, one line out each.
// A duel is a fight, not a head-butt: it lasts well past its first seconds and ends within the
// match's own time (sudden death from 120 s); a hard enough blow on the opponent's knock-out part
// still knocks it out.
struct ShippedBout {
    // The blue and red weapon as "first,second", handed unchanged to --bout.
    const char* weapons;
    int seed;
    bool knockOut;  // the bout ends with the red fighter knocked out
    double atLeastSeconds;
};

class TournamentBoutRun : public ::testing::TestWithParam<ShippedBout> {};

TEST_P(TournamentBoutRun, FightsToItsResultAndPrintsItsLine) {
    engine::Log::SetQuiet(true);
    // mkdtemp writes the folder's final name over the six X's, so the string must be writable. A
    // fresh folder for each run keeps saved data from one bout out of the next.
    std::string folder = (std::filesystem::temp_directory_path() / "tumblekin-bout-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::ostringstream out, err;
    const ShippedBout& bout = GetParam();
    const int status = App::Main({"--headless", "--scene", "Main", "--data-dir", folder, "--seed",
                                  std::to_string(bout.seed), "--bout", bout.weapons},
                                 out, err);
    // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
    // the folder behind.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(status, 0) << err.str();
    Tournament::Result result;
    std::istringstream lines(out.str());
    std::string line;
    // Once a bout line is found, the short circuit in the loop stops further parsing, so result
    // keeps the first one and later lines cannot overwrite it.
    bool found = false;
    while (std::getline(lines, line)) found = found || Tournament::ParseBoutLine(line, result);
    ASSERT_TRUE(found) << out.str();
    // A draw fails here too: each listed duel must have a winner.
    ASSERT_TRUE(result.winner == "first" || result.winner == "second") << out.str();
    EXPECT_EQ(result.knockOut, bout.knockOut) << out.str();
    if (bout.knockOut) {
        EXPECT_EQ(result.winner, "first") << "a knock-out is the blue fighter's win";
    }
    EXPECT_GE(result.seconds, bout.atLeastSeconds) << out.str();
    EXPECT_LE(result.seconds, 180.5) << out.str();
}

// The knock-out flag holds for a weapon pair and its seed together, so changing either one means
// checking the flag again.
INSTANTIATE_TEST_SUITE_P(ShippedDuels, TournamentBoutRun,
                         ::testing::Values(ShippedBout{"1,8", 11, false, 6.0}, ShippedBout{"1,14", 100148, false, 6.0},
                                           ShippedBout{"9,1", 201186, true, 6.0}));

}  // namespace
}  // namespace Tumblekin
