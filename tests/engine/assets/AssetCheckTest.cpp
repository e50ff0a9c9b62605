/*
 * Runs CheckAssets over a small content folder written for each test and checks both its fault
 * count and the text of its report. Faults come from bad JSON, from references that do not
 * resolve, from a trial build of the objects, and from validators registered for a path. SetUp
 * already plants one fault, so a test that needs a good folder has to overwrite that file first.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ContentFolder.h"
#include "ContentTestComponents.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/AssetValidators.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::test {
namespace {

class AssetCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Log::SetQuiet(true);
        // The Linker asks for a Spinner on "Pair", which has none. The name itself resolves, so
        // the fault shows only when the template is built.
        folder_.Write("templates/Pair.json",
                      R"({ "objects": [ { "name": "Pair", "components": [ { "type": "Linker", "spinner": "Pair" } ] } ] })");
        folder_.Write("scenes/Main.json", R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner" } ] } ] })");
        folder_.Write("audio/notes.json", R"({ "anything": [1, 2, 3] })");
    }
    // Keeps content loaded from this test's folder from being served to a later test.
    void TearDown() override { Assets::ClearCache(); }

    int Check() {
        // Emptied first, so that a second check in the same test reports only its own findings.
        report_.str("");
        return CheckAssets(folder_.Path(), report_);
    }

    ContentFolder folder_;
    std::ostringstream report_;
};

TEST_F(AssetCheckTest, ReportsEveryBrokenFileOnceAndCountsThem) {
    folder_.Write("scenes/Broken.json",
                  R"({ "objects": [ { "name": "Canvas", "children": [ { "name": "Play", "components": [ { "type": "Button", "onClick": [ { "target": "Nope" } ] } ] } ] } ] })");
    folder_.Write("data/notes.json", "{ not json");
    // The three faults are the template from SetUp, the button target "Nope" in Broken.json and
    // the unreadable data/notes.json. The scene and audio files from SetUp add none.
    EXPECT_EQ(Check(), 3) << report_.str();
    const std::string report = report_.str();
    EXPECT_NE(report.find("scenes/Broken.json: object \"Canvas/Play\", component \"Button\", field \"onClick[0].target\": "
                          "no object \"Nope\" in this file"),
              std::string::npos)
        << report;
    // The template's component reference names an object without a Spinner: only a build shows that.
    EXPECT_NE(report.find("templates/Pair.json: object \"Pair\", component \"Linker\", field \"spinner\": object \"Pair\" "
                          "has no Spinner"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("data/notes.json: bad JSON"), std::string::npos) << report;
    EXPECT_TRUE(Runtime::Get().Objects().empty()) << "the check leaves nothing in the world";
}

TEST_F(AssetCheckTest, GoodFolderPassesAndRegisteredValidatorsJudgeTheirFiles) {
    // Replaces the faulty template from SetUp, which brings the count down to 0.
    folder_.Write("templates/Pair.json", R"({ "objects": [ { "name": "Pair" } ] })");
    folder_.Write("physics/layers.json", R"({ "layers": [] })");
    EXPECT_EQ(Check(), 0) << report_.str();

    // Validators are registered by path for the whole process. The same file that passed a moment
    // ago now fails, because only the validator judges its content.
    AssetValidators::Register("physics/layers.json", [](const std::filesystem::path& file, std::vector<std::string>& errors) {
        errors.push_back(Assets::DisplayPath(file) + ": layer 8 has no name");
    });
    EXPECT_EQ(Check(), 1);
    EXPECT_NE(report_.str().find("physics/layers.json: layer 8 has no name"), std::string::npos) << report_.str();
    // Registering the path again replaces the validator, so this empty one keeps the made-up fault
    // out of later tests.
    AssetValidators::Register("physics/layers.json", [](const auto&, auto&) {});
}

// The game would try to load a folder named like a scene (and wait on a pipe so named).
TEST_F(AssetCheckTest, FolderNamedLikeAContentFileIsAFault) {
    // The folder already holds the fault from SetUp, so the test compares with the count before
    // instead of a fixed number.
    const int before = Check();
    std::filesystem::create_directories(folder_.Path() / "scenes" / "Arena.json");
    EXPECT_EQ(Check(), before + 1) << report_.str();
    EXPECT_NE(report_.str().find("scenes/Arena.json: is a folder, not a content file"), std::string::npos)
        << report_.str();
}

TEST_F(AssetCheckTest, MissingFolderIsAFault) {
    std::ostringstream report;
    // A missing folder counts as one fault, so a mistyped path cannot pass as a folder without
    // errors.
    EXPECT_EQ(CheckAssets(folder_.Path() / "nowhere", report), 1);
    EXPECT_NE(report.str().find("no content folder"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
