#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "app/App.h"
#include "app/Tournament.h"
#include "engine/core/Log.h"

namespace Tumblekin {
namespace {

TEST(TournamentSchedule, EveryWeaponFightsEveryOtherFromBothSidesOncePerSeed) {
    const auto bouts = Tournament::Schedule({1, 5, 9}, 2);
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
        EXPECT_EQ(asFirst[weapon], 4);
        EXPECT_EQ(asSecond[weapon], 4);
    }
    EXPECT_EQ(seeds.size(), bouts.size()) << "every bout draws from its own seed";
}

// The red fighter's template has no Great sword: a bout giving it one sent it in unarmed.
TEST(TournamentSchedule, AWeaponTheRedSideCannotHoldFightsOnlyFromTheBlueSide) {
    const auto bouts = Tournament::Schedule({1, 5, 31}, 1);
    ASSERT_EQ(bouts.size(), 4u);
    for (const auto& bout : bouts) EXPECT_NE(bout.second, 31);
    EXPECT_EQ(std::count_if(bouts.begin(), bouts.end(), [](const auto& bout) { return bout.first == 31; }), 2);
}

TEST(TournamentBoutLine, OnlyACompleteBoutLineCounts) {
    struct Case { const char* line; bool accepted; };
    const Case cases[] = {
        {R"({"weapons":[1,2],"winner":"first","game_seconds":12.5,"hp":[0.4,0.0]})", true},
        {R"({"weapons":[1,2],"winner":"draw","game_seconds":200,"hp":[0.5,0.5]})", true},
        {R"({"weapons":[1,2],"winner":"both","game_seconds":1,"hp":[0,0]})", false},
        {R"({"weapons":[1,2],"winner":"first","game_seconds":"soon","hp":[0,0]})", false},
        {R"({"weapons":[1,2],"winner":"first","game_seconds":3})", false},
        {R"([warning] Fetch encountered an error)", false},
        {R"({"mode":"TwoPlayerMode","outcome":"win"})", false},
        {"", false},
    };
    for (const Case& c : cases) {
        Tournament::Result result;
        EXPECT_EQ(Tournament::ParseBoutLine(c.line, result), c.accepted) << c.line;
    }
}

TEST(TournamentTable, ScoresBothSidesAndLeavesUnstartedBoutsOut) {
    std::vector<Tournament::Result> results = {
        {{1, 2, 1}, "first", 10.0, 0.5f, 0.0f},
        {{2, 1, 2}, "first", 20.0, 0.25f, 0.0f},
        {{1, 2, 3}, "draw", 200.0, 0.5f, 0.5f},
        {{2, 1, 4}, "none", 0.0, 0.0f, 0.0f},
    };
    const auto rows = Tournament::Table(results);
    ASSERT_EQ(rows.size(), 2u);
    const auto& one = rows[0].weapon == 1 ? rows[0] : rows[1];
    const auto& two = rows[0].weapon == 2 ? rows[0] : rows[1];
    EXPECT_EQ(one.bouts, 3);
    EXPECT_EQ(one.wins, 1);
    EXPECT_EQ(one.losses, 1);
    EXPECT_EQ(one.draws, 1);
    EXPECT_DOUBLE_EQ(one.WinRate(), 0.5);
    EXPECT_DOUBLE_EQ(two.WinRate(), 0.5);
    EXPECT_NEAR(one.damageDealt, 1.0 + 0.75 + 0.5, 1e-6);
    const auto lengths = Tournament::LengthSummary(results);
    EXPECT_EQ(lengths, (std::vector<double>{10.0, 10.0, 20.0, 20.0})) << "draws and unstarted bouts are no length";
}

// A real bout through the shipped main scene: both fighters under the computer, one line out.
TEST(TournamentBoutRun, ABoutFightsToAResultAndPrintsItsLine) {
    engine::Log::SetQuiet(true);
    std::string folder = (std::filesystem::temp_directory_path() / "tumblekin-bout-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::ostringstream out, err;
    const int status = App::Main({"--headless", "--scene", "Main", "--data-dir", folder, "--seed", "11", "--bout", "1,8"},
                                 out, err);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(status, 0) << err.str();
    Tournament::Result result;
    std::istringstream lines(out.str());
    std::string line;
    bool found = false;
    while (std::getline(lines, line)) found = found || Tournament::ParseBoutLine(line, result);
    ASSERT_TRUE(found) << out.str();
    EXPECT_NE(result.winner, "none") << "the bout must reach the arena";
    EXPECT_GT(result.seconds, 0.5);
    EXPECT_LE(result.seconds, 200.5);
}

}  // namespace
}  // namespace Tumblekin
