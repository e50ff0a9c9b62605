/*
 * Checks how the program's arguments turn into options, along two routes. Accepted command lines
 * go straight to the parser through a small wrapper, and the tests read the resulting fields.
 * Refused ones, and the request for help, go through App::Main instead, so that the exit status
 * and the choice of output stream are tested too. The refused cases are rows of one table that
 * feeds a single parameterised test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"

namespace Tumblekin {
namespace {

// Takes the arguments by value so that a test can pass a braced list; `error` stays with the
// caller, who can print it when parsing fails.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    return CommandLine::Parse(args, error);
}

TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    // Both spellings of a value are covered here: a separate argument, as in `--frames 100`, and
    // the inline form `--assets=/tmp/content`.
    auto options = Parse({"--headless", "--frames", "100", "--data-dir", "/tmp/save", "--assets=/tmp/content",
                          "--seed", "18446744073709551615", "--screenshot", "shot.png", "--autoplay", "SurvivalMode",
                          "--matches", "3"},
                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 100);
    EXPECT_EQ(options->dataDir, "/tmp/save");
    EXPECT_EQ(options->assetsDir, "/tmp/content");
    // This is 2^64 - 1, the largest unsigned 64-bit number, so parsing through a signed or
    // floating type would not return it. The SeedTooLarge row below is one higher and must be
    // refused.
    EXPECT_EQ(options->seed, 18446744073709551615ull);
    EXPECT_EQ(options->screenshot, "shot.png");
    EXPECT_EQ(options->autoplayMode, "SurvivalMode");
    EXPECT_EQ(options->matches, 3);
    EXPECT_FALSE(options->checkAssets);
}

TEST(CommandLineTest, NothingGivenMeansAWindowedRunWithoutEnd) {
    std::string error;
    auto options = Parse({}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    EXPECT_FALSE(options->frames);
    EXPECT_FALSE(options->seed);
    EXPECT_TRUE(options->autoplayMode.empty());
}

// One refused command line. `name` becomes part of the test's name, so it must be unique in the
// table and hold only letters and digits.
struct BadArguments {
    const char* name;
    std::vector<std::string> args;
    std::string named;  // what the message must name
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadArguments. Without it a failing case would be shown as raw bytes.
void PrintTo(const BadArguments& bad, std::ostream* out) { *out << bad.name; }

class BadCommandLineTest : public ::testing::TestWithParam<BadArguments> {};

// Every refused command line exits 2, names what was wrong, and shows the usage.
TEST_P(BadCommandLineTest, PrintsUsageNamingTheOptionAndExitsTwo) {
    std::ostringstream out, err;
    EXPECT_EQ(App::Main(GetParam().args, out, err), 2);
    EXPECT_NE(err.str().find(GetParam().named), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("usage: tumblekin"), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty());
}

// `named` is searched for as a substring: some rows give the wording of the message, others only
// the quoted value or the option, which leaves the rest of the text free to change.
INSTANTIATE_TEST_SUITE_P(
    Refused, BadCommandLineTest,
    ::testing::Values(
        BadArguments{"UnknownOption", {"--headles"}, "unknown option \"--headles\""},
        BadArguments{"StrayArgument", {"--headless", "100"}, "unexpected argument \"100\""},
        BadArguments{"MissingValue", {"--headless", "--frames"}, "--frames needs a value"},
        BadArguments{"NonNumericFrames", {"--frames", "ten"}, "--frames needs a whole number"},
        BadArguments{"NegativeFrames", {"--frames", "-5"}, "\"-5\""},
        BadArguments{"FramesWithTrailingText", {"--frames", "10x"}, "\"10x\""},
        BadArguments{"NegativeSeed", {"--seed", "-1"}, "--seed"},
        BadArguments{"SizeWithoutHeight", {"--size", "1024x"}, "--size needs WIDTHxHEIGHT"},
        BadArguments{"SizeTooSmall", {"--size", "10x10"}, "\"10x10\""},
        BadArguments{"SizeWithTrailingText", {"--size", "1024x768px"}, "\"1024x768px\""},
        BadArguments{"SeedTooLarge", {"--seed", "18446744073709551616"}, "--seed"},
        BadArguments{"EmptyInlineValue", {"--data-dir="}, "--data-dir needs a value"},
        BadArguments{"FlagWithValue", {"--headless=yes"}, "--headless takes no value"},
        BadArguments{"ScreenshotWithoutFrames", {"--headless", "--screenshot", "a.png"}, "--screenshot needs --frames"},
        BadArguments{"UnknownMode", {"--autoplay", "Deathmatch", "--matches", "2"}, "\"Deathmatch\""},
        BadArguments{"MenuIsNoMode", {"--autoplay", "MainMenu"}, "\"MainMenu\""},
        BadArguments{"ZeroMatches", {"--autoplay", "TwoPlayerMode", "--matches", "0"}, "--matches needs a whole number"},
        BadArguments{"MatchesWithoutAutoplay", {"--matches", "2"}, "--matches goes with --autoplay"}),
    [](const auto& info) { return std::string(info.param.name); });

// Help that was asked for is a success: the usage goes to `out` with status 0, while a refused
// command line prints it to `err` with status 2.
TEST(CommandLineTest, HelpPrintsUsageAndSucceeds) {
    std::ostringstream out, err;
    EXPECT_EQ(App::Main({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("--check-assets"), std::string::npos);
    EXPECT_NE(out.str().find("TwoPlayerMode"), std::string::npos) << "the usage lists the modes autoplay takes";
}

}  // namespace
}  // namespace Tumblekin
