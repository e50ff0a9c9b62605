/*
 * Tests the tuning files both as text and as the numbers the game runs with. Tuning::Check turns a
 * file's text into a list of error lines without needing the file itself, while Tuning::Reload
 * reads the files under the asset root into values such as those of Sword. The root and the loaded
 * values are shared by the whole process, so the test that swaps them has to put both back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "state/Tuning.h"
#include "weapons/Sword.h"

namespace Tumblekin {
namespace {

// A file that cannot be opened yields empty text, which then fails the is_object assertion in the
// caller.
std::string ShippedText(const std::string& stem) {
    std::ifstream in(std::filesystem::path(TUMBLEKIN_ASSETS_DIR) / "tuning" / (stem + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct TuningFault {
    const char* name;
    const char* text;
    const char* report;
};

class TuningFileFaults : public ::testing::TestWithParam<TuningFault> {};

// Every fault names the file and the value, so a designer finds the typo at once.
TEST_P(TuningFileFaults, AreReportedWithFileAndKey) {
    const auto errors = Tuning::Check("weapons", GetParam().text, "tuning/weapons.json");
    // Stops here unless there is exactly one error, since the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u) << GetParam().text;
    EXPECT_EQ(errors[0], GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TuningFileFaults,
    ::testing::Values(
        TuningFault{"UnknownValue", R"({ "Sword": { "powerHitStep": 90 } })",
                    "tuning/weapons.json: Sword.powerHitStep: no such tuning value"},
        TuningFault{"UnknownClass", R"({ "Swrod": { "powerHitSteps": 90 } })",
                    "tuning/weapons.json: Swrod.powerHitSteps: no such tuning value"},
        TuningFault{"TextForANumber", R"({ "Sword": { "fullBar": "-3.4" } })",
                    "tuning/weapons.json: Sword.fullBar: expected a number, found string"},
        TuningFault{"FractionForAStepCount", R"({ "Sword": { "powerHitSteps": 99.5 } })",
                    "tuning/weapons.json: Sword.powerHitSteps: expected a whole number, found 99.5"},
        TuningFault{"ClassThatIsNotAnObject", R"({ "Sword": 3 })",
                    "tuning/weapons.json: Sword: expected an object of values, found number"},
        TuningFault{"NotAnObject", R"([1, 2])",
                    "tuning/weapons.json: expected an object of classes, each an object of values"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TuningFiles, BadJsonIsReportedWithTheFile) {
    const auto errors = Tuning::Check("weapons", R"({ "Sword": { )", "tuning/weapons.json");
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start, so the parser's own wording after the
    // prefix is left open.
    EXPECT_EQ(errors[0].rfind("tuning/weapons.json: bad JSON", 0), 0u) << errors[0];
}

// The shipped files write out every number the game declares, so a designer sees them all.
TEST(TuningFiles, ShippedFilesHoldEveryDeclaredValueAndNothingElse) {
    for (const std::string& stem : Tuning::Files()) {
        const std::string text = ShippedText(stem);
        // Check finds entries the game does not declare; the loop below finds declared ones the
        // file leaves out. Both are needed for an exact match.
        EXPECT_TRUE(Tuning::Check(stem, text, stem).empty()) << stem;
        // The arguments after the text mean no callback, no exceptions and comments allowed. Bad
        // JSON therefore gives a discarded value, which the next line rejects.
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
        ASSERT_TRUE(doc.is_object()) << stem;
        for (const std::string& name : Tuning::DeclaredKeys(stem)) {
            // Splits at the first dot: "Sword.powerHitSteps" gives the group "Sword" and the key
            // "powerHitSteps".
            const size_t dot = name.find('.');
            const std::string group = name.substr(0, dot), key = name.substr(dot + 1);
            EXPECT_TRUE(doc.contains(group) && doc[group].contains(key)) << stem << ": " << name;
        }
    }
}

// A number changed in the content folder is the number the game plays with, and a faulty entry
// leaves its default in place instead of stopping the game.
TEST(TuningFiles, TheGameReadsTheValuesOfTheContentFolder) {
    const std::filesystem::path copy = std::filesystem::temp_directory_path() / "tumblekin-tuning-test";
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy / "tuning");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Reload reads it.
    std::ofstream(copy / "tuning/weapons.json")
        << R"({ "Sword": { "powerHitSteps": 60, "fullBar": "full" } })";
    engine::Log::SetQuiet(true);
    const std::filesystem::path shipped = engine::Assets::Root();
    engine::Assets::SetRoot(copy);
    Tuning::Reload();
    EXPECT_EQ(static_cast<int>(Sword::kPowerHitSteps), 60);
    EXPECT_FLOAT_EQ(static_cast<float>(Sword::kFullBar), -3.4f);
    EXPECT_EQ(static_cast<int>(Sword::kAimHeldFrom), 30) << "left out: the default";
    // Setting the root back does not change values already loaded; without the second Reload,
    // later tests would still see 60 power hit steps instead of 100.
    engine::Assets::SetRoot(shipped);
    Tuning::Reload();
    engine::Log::SetQuiet(false);
    std::filesystem::remove_all(copy);
    EXPECT_EQ(static_cast<int>(Sword::kPowerHitSteps), 100);
}

}  // namespace
}  // namespace Tumblekin
