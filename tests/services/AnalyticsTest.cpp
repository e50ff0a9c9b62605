/*
 * Checks what the analytics wrappers send to each service, by reading back events that the sinks
 * record in memory or write to a file. A game event usually goes out twice, once to the primary
 * service and once to the second with its own names and text values. Tests set the shared
 * counters, flags, clock or service state first, trigger the call and then look up the events by
 * service and name. Exact event counts matter throughout, so a source of extra events has to be
 * silenced before a test begins.
 */
#include "ServicesFixture.h"

#include "services/ByteBrewAnalyticsManager.h"
#include "services/GameAnalyticsManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Tumblekin::testing {
namespace {

using LevelStates = GameAnalyticsManager::LevelStates;

class AnalyticsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The daily report is switched off straight after the component is added, before a frame
        // runs. Otherwise its event could upset the tests that count everything recorded.
        engine::CreateGameObject("ByteBrew")->AddComponent<ByteBrewAnalyticsManager>()->shouldSendDaysAnalysis = false;
    }
};

// One row of the level test. `counter` is the stored level counter, while `primaryValue` and
// `level` are the same level as each service should receive it, padded and plain.
struct LevelCase {
    const char* name;
    LevelStates state;
    Constants mode;
    int counter;
    const char* key;
    const char* primaryValue;
    const char* level;
    const char* status;
};

class LevelEventTest : public AnalyticsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelEventTest, PrimaryEventHasTheThreeDigitValueAndTheSecondServiceItsTwin) {
    const LevelCase& c = GetParam();
    // The counter is reached by reference, so this assignment changes the very value that
    // `LevelsAnalytics` reads for the mode.
    CustomConstants::LevelCounterOf(c.mode) = c.counter;
    GameAnalyticsManager::LevelsAnalytics(c.state, c.mode);

    auto primary = AnalyticsSinks::RecordedOf(AnalyticsSinks::kPrimary, ToString(c.mode));
    ASSERT_EQ(primary.size(), 1u);
    // Stops the test if the key is missing, because the next line dereferences the result.
    ASSERT_NE(primary[0].Param(c.key), nullptr);
    EXPECT_EQ(*primary[0].Param(c.key)->Text(), c.primaryValue);

    auto twin = AnalyticsSinks::RecordedOf(AnalyticsSinks::kSecond, "LEVEL_ANALYSIS");
    ASSERT_EQ(twin.size(), 1u);
    EXPECT_EQ(*twin[0].Param("LEVEL")->Text(), c.level);
    EXPECT_EQ(*twin[0].Param("STATUS")->Text(), c.status);
    EXPECT_EQ(*twin[0].Param("GameMode")->Text(), std::string(ToString(c.mode)));
}

// A win reports the counter minus one: 7 becomes "006". A start or a loss reports it as it stands:
// 12 becomes "012" and 3 becomes "003". Three digits are a minimum width, so a win at 1235 gives
// "1234" uncut.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelEventTest,
    ::testing::Values(
        LevelCase{"WinTwoPlayer", LevelStates::win, Constants::TwoPlayerMode, 7, "win_level", "006", "6", "Completed"},
        LevelCase{"StartBoss", LevelStates::started, Constants::BossMode, 12, "start_level", "012", "12", "Started"},
        LevelCase{"LoseSurvival", LevelStates::lost, Constants::SurvivalMode, 3, "lose_level", "003", "3", "Failed"},
        LevelCase{"WinPastThreeDigits", LevelStates::win, Constants::FourPlayerMode, 1235, "win_level", "1234", "1234",
                  "Completed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, TestingFlagSilencesLevelEventsButNotUnlocks) {
    CustomConstants::isTestingInProgress = true;
    GameAnalyticsManager::LevelsAnalytics(LevelStates::started, Constants::TwoPlayerMode);
    GameAnalyticsManager::LevelSkipOnReward(Constants::TwoPlayerMode);
    GameAnalyticsManager::WeaponUnlocked(4);
    // Counts the events of all services together, so it also shows that a weapon unlock goes to
    // one service and has no twin.
    ASSERT_EQ(AnalyticsSinks::Recorded().size(), 1u);
    EXPECT_EQ(AnalyticsSinks::Recorded()[0].name, "Weapon");
    EXPECT_EQ(*AnalyticsSinks::Recorded()[0].Param("Unlocked")->Text(), "4");
}

TEST_F(AnalyticsTest, LevelSkipIsReportedOnlyForTheVersusModes) {
    // The skip is reported as counter minus one, so 5 gives 4. The primary service gets it as an
    // integer, unlike the padded text of the other level events.
    CustomConstants::levelCount3P = 5;
    GameAnalyticsManager::LevelSkipOnReward(Constants::BossMode);
    EXPECT_TRUE(AnalyticsSinks::Recorded().empty());
    GameAnalyticsManager::LevelSkipOnReward(Constants::ThreePlayerMode);
    auto skip = AnalyticsSinks::RecordedOf(AnalyticsSinks::kPrimary, "LevelSkipOnReward");
    ASSERT_EQ(skip.size(), 1u);
    EXPECT_EQ(*skip[0].Param("LevelSkip")->Integer(), 4);
    auto twin = AnalyticsSinks::RecordedOf(AnalyticsSinks::kSecond, "LEVEL_ANALYSIS");
    ASSERT_EQ(twin.size(), 1u);
    EXPECT_EQ(*twin[0].Param("STATUS")->Text(), "Skipped");
}

TEST_F(AnalyticsTest, ThreeImpressionsOf4000MillionthsAreSentTogetherOnTheThird) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    ASSERT_TRUE(analytics->sendAnalytics);
    ResponseInfo response{"SimulatedAppOpenAdapter", "Simulated App Open"};
    // Values are in millionths, so 4000 is 0.004. The sum is 0.008 after two impressions and still
    // held back; the third brings it to 0.012 and sends it.
    AdValue value{4000, "USD", AdValuePrecision::Estimated};
    for (int impression = 1; impression <= 3; ++impression) {
        analytics->PaidAdAnalytics("AppOpen", &response, &value);
        size_t sent = AnalyticsSinks::RecordedOf(AnalyticsSinks::kPrimary, "ad_impression").size();
        EXPECT_EQ(sent, impression == 3 ? 1u : 0u) << "after impression " << impression;
    }
    auto sent = AnalyticsSinks::RecordedOf(AnalyticsSinks::kPrimary, "ad_impression");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(*sent[0].Param("value")->Decimal(), 0.012, 1e-12);
    EXPECT_EQ(*sent[0].Param("precision")->Text(), "Estimated");
    // The running sum is kept as text in the preferences under a key ending in the advert's name.
    // It must return to "0" after sending, or the next event would count the same revenue again.
    EXPECT_EQ(engine::Prefs::GetString("tROASAppOpen"), "0");
    auto revenue = AnalyticsSinks::RecordedOf(AnalyticsSinks::kAttribution, "ad_revenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_NEAR(*revenue[0].Param("revenue")->Decimal(), 0.004, 1e-12) << "the attribution gets this impression";
}

TEST_F(AnalyticsTest, AdvertEventsWaitForTheStartedService) {
    engine::GameObject* object = engine::CreateGameObject("VelmoAnalysisManager");
    auto* analytics = object->AddComponent<VelmoAnalysisManager>();
    // No frame has run since the component was added, so the service is not up yet. The event is
    // dropped and not queued, which is why only one is recorded after the start.
    analytics->AdAnalysis(AdType::REWARDED);
    EXPECT_TRUE(AnalyticsSinks::Recorded().empty()) << "dropped before the start";
    RunFor(0.1);
    analytics->AdAnalysis(AdType::REWARDED);
    // An idle native banner has no event of its own, so this call must leave the count at one.
    analytics->AdAnalysis(BannerAdTypes::IDLE_NATIVE);
    ASSERT_EQ(AnalyticsSinks::Recorded().size(), 1u);
    EXPECT_EQ(AnalyticsSinks::Recorded()[0].name, "ad_rewarded");
}

TEST_F(AnalyticsTest, FailedPrimaryStartIsRetriedEvery10Seconds) {
    AnalyticsSinks::SetPrimaryDependenciesAvailable(false);
    auto* analytics = engine::CreateGameObject("VelmoAnalysisManager")->AddComponent<VelmoAnalysisManager>();
    analytics->fetchRemoteOnInitialized = false;
    int attempts = 0;
    // The event fires after every attempt, failed ones included, so it can be used to count
    // retries. Success is read from `sendAnalytics`.
    analytics->OnFirebaseInitialized.Add([&] { ++attempts; });
    RunFor(0.1);
    EXPECT_EQ(attempts, 1);
    AnalyticsSinks::SetPrimaryDependenciesAvailable(true);
    // The first attempt falls within the first 0.1 s, so its retry is due by 10.1 s and this run
    // ends at 10.2 s.
    RunFor(10.1);
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(analytics->sendAnalytics);
}

TEST_F(AnalyticsTest, DaysReportReadsDay0OnTheFirstLaunchAndCountsWholeDaysLater) {
    auto* bytebrew = ByteBrewAnalyticsManager::instance.Get();
    auto start = std::chrono::system_clock::now();
    AnalyticsSinks::SetClock([&] { return start; });
    bytebrew->SendDaysAnalysis();
    // 3 days and 5 hours must read "Day3": the part of a day left over is cut off, not rounded up.
    AnalyticsSinks::SetClock([&] { return start + std::chrono::hours(24 * 3 + 5); });
    bytebrew->SendDaysAnalysis();
    auto days = AnalyticsSinks::RecordedOf(AnalyticsSinks::kSecond, "Days");
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(*days[0].Param("value")->Text(), "Day0");
    EXPECT_EQ(*days[1].Param("value")->Text(), "Day3");
}

TEST_F(AnalyticsTest, LaunchCounterCountsEveryStartOfTheWrapper) {
    // No frame has run in this test, so the count is made as soon as the component is added. It is
    // kept in the preferences, which survive the runtime reset below, and so it reaches 2.
    EXPECT_EQ(engine::Prefs::GetInt("ByteBrewConstant"), 1);
    engine::Runtime::Reset();
    engine::CreateGameObject("ByteBrew")->AddComponent<ByteBrewAnalyticsManager>();
    EXPECT_EQ(engine::Prefs::GetInt("ByteBrewConstant"), 2);
}

TEST_F(AnalyticsTest, SecondServiceDropsEventsBeforeItStarted) {
    AnalyticsSinks::SetSecondServiceStarted(false);
    engine::LogCapture log;
    GameAnalyticsManager::LevelsAnalytics(LevelStates::started, Constants::TwoPlayerMode);
    EXPECT_TRUE(AnalyticsSinks::RecordedOf(AnalyticsSinks::kSecond, "LEVEL_ANALYSIS").empty());
    EXPECT_TRUE(log.Contains("not started"));
    // A stopped second service must not hold back the primary one, which still gets its event.
    EXPECT_EQ(AnalyticsSinks::RecordedOf(AnalyticsSinks::kPrimary, "TwoPlayerMode").size(), 1u);
}

TEST_F(AnalyticsTest, EveryEventIsOneJsonLineWithTypedParameters) {
    auto folder = std::filesystem::path(TUMBLEKIN_BINARY_DIR) / "services-analytics-test";
    // Clears what an earlier run left behind, since the test expects exactly two lines in the
    // file.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    AnalyticsSinks::SetFolder(folder);
    CustomConstants::levelCount3P = 5;
    GameAnalyticsManager::LevelSkipOnReward(Constants::ThreePlayerMode);

    // The file is read while the sink is still in use, so each event must be written out by the
    // time the call returns.
    std::ifstream file(folder / "analytics.jsonl");
    std::string first, second, extra;
    ASSERT_TRUE(std::getline(file, first));
    ASSERT_TRUE(std::getline(file, second));
    EXPECT_FALSE(std::getline(file, extra));
    auto line = nlohmann::json::parse(first);
    EXPECT_EQ(line["service"], "primary");
    EXPECT_EQ(line["event"], "LevelSkipOnReward");
    EXPECT_EQ(line["params"]["LevelSkip"]["type"], "int");
    EXPECT_EQ(line["params"]["LevelSkip"]["value"], 4);
    EXPECT_TRUE(line["game_time"].is_number());
    EXPECT_TRUE(line["wall_time"].is_string());
    // The same level is typed differently in each service: an integer in the first line, text in
    // the second.
    EXPECT_EQ(nlohmann::json::parse(second)["params"]["LEVEL"]["type"], "string");
}

}  // namespace
}  // namespace Tumblekin::testing
