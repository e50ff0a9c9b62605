/*
 * Exercises remote settings from the source document to the values the game reads. A case names a
 * source, starts the analytics manager and either triggers a fetch or hands it a ready table;
 * fetched values then overwrite the matching entries of the bundled defaults, and listeners hear
 * the outcome. Failures have to leave the defaults standing and log a reason. Entries are
 * addressed by position: 0 and 1 are the interstitial and rewarded switches, 3 the interstitial
 * delay. The source has to be set before the fetch, and slow sources need real time as well as
 * simulated frames.
 */
#include "ServicesFixture.h"

#include "engine/platform/HttpClient.h"
#include "services/RemoteHandler.h"
#include "services/RemoteSettingsDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace Tumblekin::testing {
namespace {

using Kind = RemoteConfigValue::Kind;

class RemoteSettingsTest : public ServicesTest {
protected:
    // Writes the text to a file in the build folder and returns its path for use as a source. A
    // file of the same name from an earlier run is overwritten.
    static std::string WriteDocument(const std::string& name, const std::string& text) {
        auto folder = std::filesystem::path(TUMBLEKIN_BINARY_DIR) / "services-remote-test";
        std::filesystem::create_directories(folder);
        auto path = folder / name;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(RemoteSettingsTest, BundledDefaultsHoldTheFivePositionsTheGameReads) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    ASSERT_GE(analytics->remote_Data.size(), 5u);
    // The order is a contract: code reads these settings by index, so moving an entry in the
    // bundled defaults would make it read the wrong one.
    const DataType expected[] = {DataType::BOOLEAN, DataType::BOOLEAN, DataType::BOOLEAN, DataType::NUMBER,
                                 DataType::BOOLEAN};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(analytics->remote_Data[i].type, expected[i]) << "position " << i;
    // The fallbacks -1 and false differ from the expected results, so a failed lookup cannot pass
    // for a bundled value.
    EXPECT_EQ(VelmoAnalysisManager::RemoteNumber(VelmoAnalysisManager::kInterstitialDelay, -1), 10);
    EXPECT_TRUE(VelmoAnalysisManager::RemoteBoolean(VelmoAnalysisManager::kRewardedAllowed, false));
}

// The expected value is that of entry 1, "show_rewarded_ads", after the table has been applied.
struct KeyCase {
    const char* name;
    RemoteValueTable table;
    bool expected;
};

class RemoteKeyTest : public RemoteSettingsTest, public ::testing::WithParamInterface<KeyCase> {};

// A server's key sets only the entry of exactly that name: a short key such as "a" once set
// every entry whose name contained it.
TEST_P(RemoteKeyTest, AnEntryTakesOnlyTheKeyWithItsExactName) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    // A copy taken before entry 1 is forced to true, which is why the comparison below skips index
    // 1.
    std::vector<FirebaseRemoteData> before = analytics->remote_Data;
    // Starting from true makes a wrongly matched "false" visible.
    analytics->remote_Data[1].DefaultValue_Boolean = true;
    analytics->ApplyFetchedValues(GetParam().table);
    EXPECT_EQ(analytics->remote_Data[1].DefaultValue_Boolean, GetParam().expected);
    for (size_t i = 0; i < before.size(); ++i) {
        if (i == 1) continue;
        EXPECT_EQ(analytics->remote_Data[i].DefaultValue_Boolean, before[i].DefaultValue_Boolean) << i;
        EXPECT_EQ(analytics->remote_Data[i].DefaultValue_Number, before[i].DefaultValue_Number) << i;
    }
}

// A table is a list of pairs, so a name may occur twice. In the last case false comes first and
// true second, and the entry has to end at true.
INSTANTIATE_TEST_SUITE_P(
    Keys, RemoteKeyTest,
    ::testing::Values(KeyCase{"PartOfTheName", {{"rewarded_ads", {Kind::Boolean, "false"}}}, true},
                      KeyCase{"OneLetter", {{"a", {Kind::Boolean, "false"}}, {"", {Kind::Boolean, "false"}}}, true},
                      KeyCase{"FullName", {{"show_rewarded_ads", {Kind::Boolean, "false"}}}, false},
                      KeyCase{"FullNameTwiceTheLaterWins",
                              {{"show_rewarded_ads", {Kind::Boolean, "false"}},
                               {"show_rewarded_ads", {Kind::Boolean, "true"}}},
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteSettingsTest, NumberEntryTruncatesTheFetchedValue) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    analytics->ApplyFetchedValues({{"interstitial_ad_delay", {Kind::Number, "2.9"}}});
    // The fraction is cut off, not rounded: 2.9 gives 2, where rounding would give 3.
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 2);
}

TEST_F(RemoteSettingsTest, WrongTypedValueIsRejectedWithALogLineAndCallsNoCallback) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    int callbacks = 0;
    analytics->remote_Data[3].onFetched.Add([&](const FirebaseRemoteData&) { ++callbacks; });
    engine::LogCapture log;
    // One mismatch in each direction: text for a number entry and a number for a boolean entry.
    // Even "1" is not taken as true.
    analytics->ApplyFetchedValues({{"interstitial_ad_delay", {Kind::Text, "soon"}},
                                   {"show_interstitial_ads", {Kind::Number, "1"}}});
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 10);
    EXPECT_TRUE(analytics->remote_Data[0].DefaultValue_Boolean);
    EXPECT_EQ(callbacks, 0);
    // The key appears twice in the message, once as the fetched key and once as the entry it was
    // meant for.
    EXPECT_TRUE(log.Contains("Remote setting \"interstitial_ad_delay\" not applied to \"interstitial_ad_delay\""));
    EXPECT_TRUE(log.Contains("Remote setting \"show_interstitial_ads\" not applied"));
}

// A case without a file name points at a path that does not exist, and its content is not read.
struct FailedFetchCase {
    const char* name;
    const char* fileName;  // null: no document at all
    const char* content;
};

class FailedFetchTest : public RemoteSettingsTest, public ::testing::WithParamInterface<FailedFetchCase> {};

TEST_P(FailedFetchTest, FiresItsEventKeepsTheDefaultsAndRetriesIn10Seconds) {
    const FailedFetchCase& c = GetParam();
    std::string source = c.fileName ? WriteDocument(c.fileName, c.content) : "/nonexistent/remote.json";
    VelmoAnalysisManager::SetRemoteSettingsSource(source);
    VelmoAnalysisManager* analytics = StartedAnalytics();
    int fetches = 0;
    // Despite its name the event also fires when a fetch fails, so it serves as a counter of
    // finished fetches.
    analytics->OnRemoteConfigInitialized.Add([&] { ++fetches; });
    engine::LogCapture log;
    // The helper switched off the fetch at start-up, so this is the first one. For these sources
    // the outcome is there when the call returns, with no frame in between.
    analytics->FetchFireBase();
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 10);
    // Just past the 10 s retry delay, so exactly one retry fits.
    RunFor(10.1);
    EXPECT_EQ(fetches, 2) << "tried again";
}

// The list is valid JSON but has no keys to apply, so it has to fail like the malformed text.
INSTANTIATE_TEST_SUITE_P(Documents, FailedFetchTest,
                         ::testing::Values(FailedFetchCase{"Missing", nullptr, nullptr},
                                           FailedFetchCase{"Malformed", "broken.json", "{ \"show_rewarded_ads\": "},
                                           FailedFetchCase{"NotAnObject", "list.json", "[1, 2]"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteSettingsTest, FetchedDocumentIsAppliedInItsOrderAndHandedToTheFacade) {
    VelmoAnalysisManager::SetRemoteSettingsSource(
        WriteDocument("good.json", R"({"interstitial_ad_delay": 30, "show_rewarded_ads": false, "extra": "x"})"));
    // The facade is created first, so it exists by the time the manager's start-up fetch hands
    // over the table.
    engine::CreateGameObject("AdController")->AddComponent<AdController>();
    std::vector<std::string> keys;
    AdController::onFirebaseRemoteConfigSuccess.Add([&](const RemoteValueTable& table) {
        for (const auto& [key, value] : table) keys.push_back(key);
    });
    engine::LogCapture log;
    // Built by hand because the fixture's helper turns off the start-up fetch that is wanted here.
    auto* analytics = engine::CreateGameObject("VelmoAnalysisManager")->AddComponent<VelmoAnalysisManager>();
    RunFor(0.1);  // the service starts, and its start fetches
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 30);
    EXPECT_FALSE(analytics->remote_Data[1].DefaultValue_Boolean);
    // The listener gets the whole table in document order, the text value included.
    EXPECT_EQ(keys, (std::vector<std::string>{"interstitial_ad_delay", "show_rewarded_ads", "extra"}));
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time "));
}

TEST_F(RemoteSettingsTest, RemoteAppOpenSwitchIsStoredNegated) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    engine::CreateGameObject("RemoteHandler")->AddComponent<RemoteHandler>();
    // Gives the handler time to start listening; values applied earlier would pass it by.
    RunFor(0.05);
    analytics->ApplyFetchedValues({{"show_app_open_ads", {Kind::Boolean, "false"}}});
    // The preference holds the opposite of the switch: false is stored as 1 and true as 0. The
    // fallback -1 shows up a key that was not written.
    EXPECT_EQ(engine::Prefs::GetInt("OpenAdOnStart", -1), 1);
    analytics->ApplyFetchedValues({{"show_app_open_ads", {Kind::Boolean, "true"}}});
    EXPECT_EQ(engine::Prefs::GetInt("OpenAdOnStart", -1), 0);
}

struct HostileSourceCase {
    const char* name;
    // A function and not a ready path, so the pipe is made when its case runs and not when the
    // cases are registered.
    std::function<std::string()> makeSource;  // the source's path
    const char* reason;                       // in the logged failure
};

class HostileSourceTest : public RemoteSettingsTest, public ::testing::WithParamInterface<HostileSourceCase> {};

// A source that never ends or never stops must neither stall the game nor fill its memory:
// the game goes on with its defaults and the fetch fails with the reason.
TEST_P(HostileSourceTest, GameGoesOnWithTheDefaultsAndTheFetchFailsWithTheReason) {
    const std::string source = GetParam().makeSource();
    VelmoAnalysisManager::SetRemoteSettingsSource(source);
    VelmoAnalysisManager* analytics = StartedAnalytics();
    int answers = 0;
    analytics->OnRemoteConfigInitialized.Add([&] { ++answers; });
    engine::LogCapture log;
    analytics->FetchFireBase();
    // Waits for a read that takes real time. The sleep gives it that time, DeliverCompleted hands
    // a finished result to the game, and RunFor moves the frames on. The 600 passes cap the wait
    // at roughly 6 s of sleeping, or 12 simulated seconds. Stopping at the first answer keeps the
    // 10 s retry from adding a second one.
    for (int frame = 0; frame < 600 && answers == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine::HttpClient::DeliverCompleted();
        RunFor(0.02);
    }
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(log.Contains(source)) << "the failure names the source";
    EXPECT_TRUE(log.Contains(GetParam().reason));
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, HostileSourceTest,
    ::testing::Values(HostileSourceCase{"EndlessDevice", [] { return std::string("/dev/zero"); }, "larger than the limit"},
                      HostileSourceCase{"Folder", [] { return std::filesystem::temp_directory_path().string(); },
                                        "is a folder"},
                      HostileSourceCase{"PipeWithoutWriter",
                                        [] {
                                            auto path = std::filesystem::path(TUMBLEKIN_BINARY_DIR) / "remote-fifo";
                                            // A pipe left by an earlier run has to go first, since
                                            // mkfifo fails on an existing path.
                                            std::filesystem::remove(path);
                                            // With no writer there are no bytes to read. The fetch
                                            // is expected to end as invalid JSON and not wait for
                                            // a writer to turn up.
                                            mkfifo(path.c_str(), 0600);
                                            return path.string();
                                        },
                                        "not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

// A writer that keeps the pipe open and sends nothing: the frame goes on while the read waits.
TEST_F(RemoteSettingsTest, APipeThatNeverFinishesDoesNotStallTheFrame) {
    const auto path = std::filesystem::path(TUMBLEKIN_BINARY_DIR) / "remote-fifo-held";
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Opening for reading and writing succeeds although nobody reads yet; a non-blocking open for
    // writing alone would fail. While this descriptor stays open, a reader sees no end of file.
    const int writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    VelmoAnalysisManager::SetRemoteSettingsSource(path.string());
    VelmoAnalysisManager* analytics = StartedAnalytics();
    int answers = 0;
    analytics->OnRemoteConfigInitialized.Add([&] { ++answers; });
    analytics->FetchFireBase();
    RunFor(1.0);
    EXPECT_EQ(answers, 0) << "still waiting for the pipe, and the frames ran";
    const std::string document = R"({"interstitial_ad_delay": 3})";
    ASSERT_EQ(write(writer, document.data(), document.size()), static_cast<ssize_t>(document.size()));
    // Closing the last write end gives the reader its end of file, and with it the complete
    // document.
    close(writer);
    for (int frame = 0; frame < 600 && answers == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine::HttpClient::DeliverCompleted();
        RunFor(0.02);
    }
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 3);
}

TEST(RemoteSettingsDocumentTest, DeeplyNestedOrHugeDocumentsAreRefusedWithTheReason) {
    // Nesting this deep could exhaust the stack of a recursive parser, so it has to be refused by
    // a limit.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    // Wrapped in an object, so the refusal cannot rest merely on the top level being a list.
    const std::string deepValue = "{\"ads\": " + deep + "}";
    // The text alone is as long as the limit; the 9 characters around it push the document over.
    const std::string huge = "{\"a\": \"" + std::string(RemoteSettingsDocument::kMaxDocumentBytes, 'x') + "\"}";
    for (const std::string* text : {&deep, &deepValue, &huge}) {
        std::string error;
        EXPECT_FALSE(RemoteSettingsDocument::ParseTable(*text, "server", error));
        EXPECT_FALSE(RemoteSettingsDocument::ParseDefaults(*text, "server", error));
        // Searching backwards from position 0 can match nowhere but at the start, so this tests
        // that the message begins with the source's name.
        EXPECT_EQ(error.rfind("server: ", 0), 0u) << error;
    }
    std::string error;
    // 1e999 is beyond the range of a double, whose largest value is about 1.8e308, and has to be
    // refused instead of becoming infinity.
    EXPECT_FALSE(RemoteSettingsDocument::ParseTable("{\"n\": 1e999}", "server", error));
    EXPECT_NE(error.find("server: not valid JSON"), std::string::npos) << error;
}

TEST(RemoteSettingsDocumentTest, BrokenDefaultsNameTheEntryThatIsWrong) {
    std::string error;
    auto entries = RemoteSettingsDocument::ParseDefaults(
        R"({"entries": [{"name": "a", "type": "BOOLEAN"}, {"name": "b", "type": "NUMBER", "default": "x"}]})",
        "defaults.json", error);
    EXPECT_FALSE(entries);
    // Entries are counted from zero, so the message points at "b", whose default is text where a
    // number is declared. Entry "a" has no default and is not the one reported.
    EXPECT_NE(error.find("defaults.json: entries[1].default"), std::string::npos) << error;
}

}  // namespace
}  // namespace Tumblekin::testing
