#include "ServicesFixture.h"

#include "services/RemoteHandler.h"
#include "services/RemoteSettingsDocument.h"

#include <filesystem>
#include <fstream>

namespace Tumblekin::testing {
namespace {

using Kind = RemoteConfigValue::Kind;

class RemoteSettingsTest : public ServicesTest {
protected:
    static std::string WriteDocument(const std::string& name, const std::string& text) {
        auto folder = std::filesystem::path(TUMBLEKIN_BINARY_DIR) / "services-remote-test";
        std::filesystem::create_directories(folder);
        auto path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(RemoteSettingsTest, BundledDefaultsHoldTheFivePositionsTheGameReads) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    ASSERT_GE(analytics->remote_Data.size(), 5u);
    const DataType expected[] = {DataType::BOOLEAN, DataType::BOOLEAN, DataType::BOOLEAN, DataType::NUMBER,
                                 DataType::BOOLEAN};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(analytics->remote_Data[i].type, expected[i]) << "position " << i;
    EXPECT_EQ(VelmoAnalysisManager::RemoteNumber(VelmoAnalysisManager::kInterstitialDelay, -1), 10);
    EXPECT_TRUE(VelmoAnalysisManager::RemoteBoolean(VelmoAnalysisManager::kRewardedAllowed, false));
}

struct SubstringCase {
    const char* name;
    RemoteValueTable table;
    bool expected;
};

class RemoteSubstringTest : public RemoteSettingsTest, public ::testing::WithParamInterface<SubstringCase> {};

TEST_P(RemoteSubstringTest, AnEntryTakesEveryKeyItsNameContainsAndTheLaterKeyWins) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    analytics->remote_Data[1].DefaultValue_Boolean = !GetParam().expected;
    analytics->ApplyFetchedValues(GetParam().table);
    EXPECT_EQ(analytics->remote_Data[1].DefaultValue_Boolean, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RemoteSubstringTest,
    ::testing::Values(SubstringCase{"PartOfTheName", {{"rewarded_ads", {Kind::Boolean, "false"}}}, false},
                      SubstringCase{"FullNameLast",
                                    {{"rewarded_ads", {Kind::Boolean, "false"}},
                                     {"show_rewarded_ads", {Kind::Boolean, "true"}}},
                                    true},
                      SubstringCase{"PartLast",
                                    {{"show_rewarded_ads", {Kind::Boolean, "true"}},
                                     {"rewarded_ads", {Kind::Boolean, "false"}}},
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteSettingsTest, NumberEntryTruncatesTheFetchedValue) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    analytics->ApplyFetchedValues({{"interstitial_ad_delay", {Kind::Number, "2.9"}}});
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 2);
}

TEST_F(RemoteSettingsTest, WrongTypedValueIsRejectedWithALogLineAndCallsNoCallback) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    int callbacks = 0;
    analytics->remote_Data[3].onFetched.Add([&](const FirebaseRemoteData&) { ++callbacks; });
    engine::LogCapture log;
    analytics->ApplyFetchedValues({{"interstitial_ad_delay", {Kind::Text, "soon"}},
                                   {"show_interstitial_ads", {Kind::Number, "1"}}});
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 10);
    EXPECT_TRUE(analytics->remote_Data[0].DefaultValue_Boolean);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(log.Contains("Remote setting \"interstitial_ad_delay\" not applied to \"interstitial_ad_delay\""));
    EXPECT_TRUE(log.Contains("Remote setting \"show_interstitial_ads\" not applied"));
}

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
    analytics->OnRemoteConfigInitialized.Add([&] { ++fetches; });
    engine::LogCapture log;
    analytics->FetchFireBase();
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 10);
    RunFor(10.1);
    EXPECT_EQ(fetches, 2) << "tried again";
}

INSTANTIATE_TEST_SUITE_P(Documents, FailedFetchTest,
                         ::testing::Values(FailedFetchCase{"Missing", nullptr, nullptr},
                                           FailedFetchCase{"Malformed", "broken.json", "{ \"show_rewarded_ads\": "},
                                           FailedFetchCase{"NotAnObject", "list.json", "[1, 2]"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteSettingsTest, FetchedDocumentIsAppliedInItsOrderAndHandedToTheFacade) {
    VelmoAnalysisManager::SetRemoteSettingsSource(
        WriteDocument("good.json", R"({"interstitial_ad_delay": 30, "show_rewarded_ads": false, "extra": "x"})"));
    engine::CreateGameObject("AdController")->AddComponent<AdController>();
    std::vector<std::string> keys;
    AdController::onFirebaseRemoteConfigSuccess.Add([&](const RemoteValueTable& table) {
        for (const auto& [key, value] : table) keys.push_back(key);
    });
    engine::LogCapture log;
    auto* analytics = engine::CreateGameObject("VelmoAnalysisManager")->AddComponent<VelmoAnalysisManager>();
    RunFor(0.1);  // the service starts, and its start fetches
    EXPECT_EQ(analytics->remote_Data[3].DefaultValue_Number, 30);
    EXPECT_FALSE(analytics->remote_Data[1].DefaultValue_Boolean);
    EXPECT_EQ(keys, (std::vector<std::string>{"interstitial_ad_delay", "show_rewarded_ads", "extra"}));
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time "));
}

TEST_F(RemoteSettingsTest, RemoteAppOpenSwitchIsStoredNegated) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    engine::CreateGameObject("RemoteHandler")->AddComponent<RemoteHandler>();
    RunFor(0.05);
    analytics->ApplyFetchedValues({{"show_app_open_ads", {Kind::Boolean, "false"}}});
    EXPECT_EQ(engine::Prefs::GetInt("OpenAdOnStart", -1), 1);
    analytics->ApplyFetchedValues({{"show_app_open_ads", {Kind::Boolean, "true"}}});
    EXPECT_EQ(engine::Prefs::GetInt("OpenAdOnStart", -1), 0);
}

TEST(RemoteSettingsDocumentTest, BrokenDefaultsNameTheEntryThatIsWrong) {
    std::string error;
    auto entries = RemoteSettingsDocument::ParseDefaults(
        R"({"entries": [{"name": "a", "type": "BOOLEAN"}, {"name": "b", "type": "NUMBER", "default": "x"}]})",
        "defaults.json", error);
    EXPECT_FALSE(entries);
    EXPECT_NE(error.find("defaults.json: entries[1].default"), std::string::npos) << error;
}

}  // namespace
}  // namespace Tumblekin::testing
