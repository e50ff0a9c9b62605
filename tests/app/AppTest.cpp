#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace Tumblekin {
namespace {

// Counts the frames the loop really ran through the scene, and what the clock said.
struct FrameLog {
    static inline int updates = 0;
    static inline float lastRealTime = 0.0f;
};

// Saving the count is a durable write; only the run that checks the store asks for it, so a run
// that loops for long does not commit a transaction in every frame.
class FrameCounter : public engine::Component {
public:
    const char* TypeName() const override { return "FrameCounter"; }
    bool saveEveryFrame = false;
    void Update() override {
        ++FrameLog::updates;
        FrameLog::lastRealTime = engine::Time::unscaledTime();
        if (saveEveryFrame) engine::Prefs::SetInt("frames", FrameLog::updates);
    }
};
const engine::ComponentRegistration<FrameCounter> kFrameCounter("FrameCounter", [](auto& f) {
    f.Field("saveEveryFrame", &FrameCounter::saveEveryFrame);
});

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumblekin-app-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative) << text;
    }

private:
    std::filesystem::path path_;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        FrameLog::updates = 0;
        WriteStartScene(R"({ "type": "FrameCounter" })");
    }
    // The scene the runs open with --scene Main: just a frame counter.
    void WriteStartScene(const std::string& counter) {
        content_.Write("scenes/Main.json",
                       R"({ "objects": [ { "name": "Counter", "components": [ )" + counter + " ] } ] }");
    }
    int Run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return App::Main(args, out_, err_);
    }
    Folder content_;
    Folder data_;
    std::ostringstream out_, err_;
};

TEST_F(AppTest, HeadlessFramesRunsExactlyThatManyFramesOnTheVirtualClock) {
    ASSERT_EQ(Run({"--headless", "--scene", "Main", "--frames", "90", "--assets", content_.Path().string(), "--data-dir",
                   data_.Path().string(), "--seed", "7"}),
              0)
        << err_.str();
    EXPECT_EQ(FrameLog::updates, 90);
    // 90 frames of 1/60 s: a real-time second and a half, however fast the machine ran them.
    EXPECT_NEAR(FrameLog::lastRealTime, 1.5f, 1e-4);
    EXPECT_TRUE(std::filesystem::exists(data_.Path() / "settings.db")) << "the saved game lives in --data-dir";
}

TEST_F(AppTest, WritesOfTheRunAreInTheStoreAfterwards) {
    WriteStartScene(R"({ "type": "FrameCounter", "saveEveryFrame": true })");
    ASSERT_EQ(Run({"--headless", "--scene", "Main", "--frames", "5", "--assets", content_.Path().string(), "--data-dir",
                   data_.Path().string()}),
              0)
        << err_.str();
    auto store = engine::SettingsStore::Open(data_.Path() / "settings.db");
    EXPECT_EQ(store->GetInt("frames"), 5);
}

TEST_F(AppTest, MissingStartSceneFailsTheRun) {
    std::filesystem::remove(content_.Path() / "scenes/Main.json");
    EXPECT_EQ(Run({"--headless", "--scene", "Main", "--frames", "5", "--assets", content_.Path().string(), "--data-dir",
                   data_.Path().string()}),
              1);
    EXPECT_NE(err_.str().find("\"Main\""), std::string::npos) << err_.str();
    EXPECT_EQ(FrameLog::updates, 0);
}

// A content folder whose start scene has no mode button: the bot must not wait for it forever.
TEST_F(AppTest, AutoplayGivesUpWithStatusOneWhenTheModeButtonNeverAppears) {
    ASSERT_EQ(Run({"--headless", "--scene", "Main", "--autoplay", "TwoPlayerMode", "--assets", content_.Path().string(), "--data-dir",
                   data_.Path().string(), "--seed", "3"}),
              1);
    EXPECT_NE(err_.str().find("gave up"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("\"PlayDuel\""), std::string::npos) << "names the button it waited for: " << err_.str();
    EXPECT_EQ(out_.str(), "") << "no match was played";
    // 600 s of the virtual clock at 60 frames a second, and not much more.
    EXPECT_NEAR(FrameLog::updates, 600 * 60, 120);
}

// The shipped game from its first scene on a fresh save: a locked mode's card only shakes, so the
// bot stops at once and says which level opens the mode and where the save stands.
TEST_F(AppTest, AutoplayOfALockedModeEndsAtOnceNamingTheUnlockingLevel) {
    ASSERT_EQ(Run({"--headless", "--autoplay", "ThreePlayerMode", "--assets", TUMBLEKIN_ASSETS_DIR, "--data-dir",
                   data_.Path().string(), "--seed", "3"}),
              1);
    EXPECT_NE(err_.str().find("unlocks at player level 3"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("the save is at level 1"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "") << "no match was played";
}

TEST_F(AppTest, CheckAssetsOnACopyWithOneBrokenFileNamesFileObjectAndField) {
    Folder copy;
    std::filesystem::copy(TUMBLEKIN_ASSETS_DIR, copy.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(copy.Path() / "scenes/Main.json")
        << R"({ "objects": [ { "name": "Canvas", "children": [ { "name": "Clock", "components": [ { "type": "FrameCounter", "speed": 2 } ] } ] } ] })";
    EXPECT_EQ(Run({"--check-assets", "--assets", copy.Path().string()}), 1);
    EXPECT_NE(err_.str().find("scenes/Main.json: object \"Canvas/Clock\", component \"FrameCounter\", field \"speed\""),
              std::string::npos)
        << err_.str();
}

struct ContentBreakage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;  // on a copy of the shipped content
    const char* report;                                       // in the check's report
};

void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file) << text;
}

class CheckAssetsBreakageTest : public AppTest, public ::testing::WithParamInterface<ContentBreakage> {};

// Each of these once passed the check (or aborted it) and then failed in the game.
TEST_P(CheckAssetsBreakageTest, BrokenShippedContentFailsTheCheckNamingTheFile) {
    Folder copy;
    std::filesystem::copy(TUMBLEKIN_ASSETS_DIR, copy.Path(), std::filesystem::copy_options::recursive);
    GetParam().apply(copy.Path());
    EXPECT_EQ(Run({"--check-assets", "--assets", copy.Path().string()}), 1) << err_.str();
    EXPECT_NE(err_.str().find(GetParam().report), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str().find("is sound"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Breakages, CheckAssetsBreakageTest,
    ::testing::Values(
        ContentBreakage{"LayersFileOfTheWrongShape",
                        [](const auto& root) { std::ofstream(root / "physics/layers.json") << R"({ "layers": 5 })"; },
                        "layers.json"},
        ContentBreakage{"RemoteDefaultOfTheWrongType",
                        [](const auto& root) {
                            Replace(root / "remote-settings/defaults.json", R"("default": 10)", R"("default": "ten")");
                        },
                        "remote-settings/defaults.json: entries[3].default"},
        ContentBreakage{"SceneThatIsAFolder",
                        [](const auto& root) { std::filesystem::create_directory(root / "scenes/Extra.json"); },
                        "scenes/Extra.json: is a folder, not a content file"},
        ContentBreakage{"NumberBeyondDouble",
                        [](const auto& root) {
                            Replace(root / "remote-settings/defaults.json", R"("default": 10)", R"("default": 1e999)");
                        },
                        "remote-settings/defaults.json: not valid JSON (number overflow parsing '1e999')"},
        ContentBreakage{"LossPayoutAsText",
                        [](const auto& root) {
                            Replace(root / "tuning/progression.json", R"("lossCoins": 5)", R"("lossCoins": "5")");
                        },
                        "tuning/progression.json: \"lossCoins\" must be a whole number from 0 up"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder this small lacks most of the game's component types, which the check names; what
// matters here is that none of its files is reported.
TEST_F(AppTest, CheckAssetsFindsNoFaultInSoundFiles) {
    Run({"--check-assets", "--scene", "Main", "--assets", content_.Path().string()});
    EXPECT_EQ(err_.str().find(".json:"), std::string::npos) << err_.str();
}

// The shipped content, plus one scene for this program's own frame counter: placed in a scene the
// game opens (here through --scene), every registered type is in use.
TEST_F(AppTest, CheckAssetsPassesOnTheShippedContent) {
    Folder copy;
    std::filesystem::copy(TUMBLEKIN_ASSETS_DIR, copy.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(copy.Path() / "scenes/Counter.json")
        << R"({ "objects": [ { "name": "Counter", "components": [ { "type": "FrameCounter" } ] } ] })";
    EXPECT_EQ(Run({"--check-assets", "--scene", "Counter", "--assets", copy.Path().string()}), 0) << err_.str();
}

// A component type is in the game only when content the game opens places it: a scene that no
// start, no other content and no code names (a test fixture) does not count.
TEST_F(AppTest, CheckAssetsNamesEveryComponentTypeTheGameNeverPlaces) {
    Folder copy;
    std::filesystem::copy(TUMBLEKIN_ASSETS_DIR, copy.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(copy.Path() / "scenes/Counter.json")
        << R"({ "objects": [ { "name": "Counter", "components": [ { "type": "FrameCounter" } ] } ] })";
    EXPECT_EQ(Run({"--check-assets", "--assets", copy.Path().string()}), 1);
    EXPECT_NE(err_.str().find("component type \"FrameCounter\": registered, but no scene or template of the game places "
                              "it and no code adds it"),
              std::string::npos)
        << err_.str();

    // The start scene emptied: the advert facade it alone carries is named as well.
    std::ofstream(copy.Path() / "scenes/Consent.json") << R"({ "objects": [ ] })";
    EXPECT_EQ(Run({"--check-assets", "--assets", copy.Path().string()}), 1);
    EXPECT_NE(err_.str().find("component type \"AdController\""), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace Tumblekin
