/*
 * Exercises the advert facade against a simulated network: pacing between adverts, pausing and
 * muting, reward decisions, load retries, substitutes and banners. Tests change the simulated
 * format settings before the facade starts, because loading begins with it, then request adverts,
 * advance time and close them by hand. Results come back through the static reward, cancel and
 * no-video events that the fixture counts, through log lines and through the state of the network.
 * Pacing is measured from the close of the previous advert, so the order of closing and running
 * time matters.
 */
#include "ServicesFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "services/RemoteConfigValue.h"

namespace Tumblekin::testing {
namespace {

using engine::LogCapture;

// Counts the outcomes a rewarded request can report. The events belong to the class and not to an
// instance, so the fixture can subscribe before a test has created its facade.
class AdControllerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        gave = AdController::gaveRewardMethod.Add([this] { ++rewards; });
        cancelled = AdController::cancelRewardedAdMethod.Add([this] { ++cancels; });
        noVideo = AdController::noRewardedVideoMethod.Add([this] { ++noVideos; });
    }

    int rewards = 0;
    int cancels = 0;
    int noVideos = 0;
    int gave = 0, cancelled = 0, noVideo = 0;
};

TEST_F(AdControllerTest, RemoteDelayOf30SecondsRefusesTheSecondOfTwoInterstitials20SecondsApart) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    // The delay arrives as the text "30" marked as a number, and has to be converted before it can
    // reach `AdConstants::adDelay`. It is applied before the facade starts, so the first request
    // is already under it.
    analytics->ApplyFetchedValues({{"interstitial_ad_delay", RemoteConfigValue(RemoteConfigValue::Kind::Number, "30")}});
    AdController* ads = StartedAdController();

    // A first interstitial, closed: the pause starts again from its close.
    RunFor(31.0);
    ads->ShowAd(AdType::INTERSTITIAL);
    ASSERT_TRUE(Network().IsShowing(SimulatedAdFormat::Interstitial));
    Network().CloseAdvert();
    RunFor(3.0);  // the next one loads

    // The capture opens after the first advert, so the single refusal line counted below must come
    // from the request at 20 s.
    LogCapture log;
    // Together with the 3 s of loading this makes 31 s since the close, just over the 30 s delay.
    // The later request comes 20 s after its close and is refused.
    RunFor(28.0);
    ads->ShowAd(AdType::INTERSTITIAL);
    EXPECT_TRUE(Network().IsShowing(SimulatedAdFormat::Interstitial)) << "31 s after the close";
    Network().CloseAdvert();
    RunFor(20.0);
    ads->ShowAd(AdType::INTERSTITIAL);
    EXPECT_FALSE(Network().IsShowingFullScreen()) << "only 20 s after the previous one";
    EXPECT_EQ(log.Count("-------- Interstitial Ad retur due to ad delay --------"), 1);
    EXPECT_EQ(AdConstants::adDelay, 30);
}

TEST_F(AdControllerTest, InterstitialPausesTheGameAndTurnsTheGameSoundOffUntilItCloses) {
    AdController* ads = StartedAdController();
    std::vector<bool> soundStates;
    AdController::updateGameSoundMethod.Add([&](bool on) { soundStates.push_back(on); });
    RunFor(11.0);
    LogCapture log;
    // No time runs between the request and the checks, so the pause and the mute must take effect
    // within the call. Closing must undo both just as directly.
    ads->ShowAd(AdType::INTERSTITIAL);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // This flag outlives the advert: the app-open logic reads it on the next return to the app, so
    // that a full-screen advert is not followed at once by another.
    EXPECT_TRUE(AdConstants::resumeFromAds);
    Network().CloseAdvert();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(soundStates, (std::vector<bool>{false, true}));
    EXPECT_TRUE(log.Contains("-------- Game Sound => OFF --------"));
    EXPECT_TRUE(log.Contains("-------- Interstitial dismissed --------"));
}

// One row of the rewarded test: how long the player watches, the event counts expected after
// closing, and the text the log must hold for the decision.
struct RewardedCase {
    const char* name;
    double watchSeconds;
    int rewards;
    int cancels;
    const char* decision;
};

class RewardedCloseTest : public AdControllerTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedCloseTest, TheRewardDependsOnWhetherTheVideoRanToItsEnd) {
    const RewardedCase& c = GetParam();
    AdController* ads = StartedAdController();
    LogCapture log;
    ads->ShowAd(AdType::REWARDED);
    ASSERT_TRUE(Network().IsShowing(SimulatedAdFormat::Rewarded));
    // 2 s is short of the 5 s advert and must end in a cancel; 5.5 s is past its end and must end
    // in a reward.
    RunFor(c.watchSeconds);  // advert length 5 s
    // TUMBLEKIN_AD_PICTURES=DIR keeps a picture of the advert as the player sees it before closing.
    if (const char* folder = std::getenv("TUMBLEKIN_AD_PICTURES")) {
        // Reached only when the variable is set. The case name goes into the file name so that the
        // two cases do not overwrite each other's picture.
        std::string error;
        EXPECT_TRUE(engine::TakeScreenshot(std::filesystem::path(folder) / (std::string("rewarded-") + c.name + ".png"), error))
            << error;
    }
    Network().CloseAdvert();
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(cancels, c.cancels);
    EXPECT_TRUE(log.Contains(c.decision));
    EXPECT_TRUE(log.Contains("-------- Rewarded ad dismissed --------"));
}

// The generator names each case after its row. GoogleTest accepts only letters, digits and
// underscores in such names, which limits what `name` may hold.
INSTANTIATE_TEST_SUITE_P(
    Closing, RewardedCloseTest,
    ::testing::Values(RewardedCase{"BeforeTheReward", 2.0, 0, 1, "DecideForReward CancelReward"},
                      RewardedCase{"AfterTheReward", 5.5, 1, 0, "DecideForReward GaveReward"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdControllerTest, RewardedRequestHalfASecondAfterTheLastOneClosedEndsInTheNoVideoReport) {
    // With the usual load time the next video might not be ready after 0.5 s, and the refusal
    // would then prove nothing about the pause.
    SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::Rewarded).loadSeconds = 0.1;
    AdController* ads = StartedAdController();
    ads->ShowAd(AdType::REWARDED);
    RunFor(5.5);
    Network().CloseAdvert();
    RunFor(0.5);
    ASSERT_TRUE(Network().IsRewardedVideoAvailable()) << "the next video is loaded; only the pause refuses it";

    LogCapture log;
    // The refusal is reported as "not ready" although a video is loaded, so that log line alone
    // does not tell a pause from a missing advert.
    ads->ShowAd(AdType::REWARDED);
    EXPECT_FALSE(Network().IsShowingFullScreen());
    EXPECT_EQ(noVideos, 1);
    EXPECT_TRUE(log.Contains("-------- Rewarded Ad is not ready yet --------"));
    EXPECT_TRUE(log.Contains("-------- No Rewarded Ad Available --------"));

    // This brings the time since the close to 1.1 s, just past the 1 s pause.
    RunFor(0.6);
    ads->ShowAd(AdType::REWARDED);
    EXPECT_TRUE(Network().IsShowing(SimulatedAdFormat::Rewarded)) << "more than 1 s after the close";
}

TEST_F(AdControllerTest, RefusedRewardedRequestShowsASubstituteInterstitialWhenConfigured) {
    // Without a fill no rewarded video ever loads, so the request has to take the fallback path.
    SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::Rewarded).fill = false;
    AdController* ads = StartedAdController();
    ads->CallLpIntersititial = true;
    ads->ShowAd(AdType::REWARDED);
    ASSERT_TRUE(Network().IsShowing(SimulatedAdFormat::Interstitial)) << "no pacing for the substitute";
    // The substitute stands in for the no-video report. The player gets one outcome, the cancel on
    // closing, and not both.
    EXPECT_EQ(noVideos, 0);
    Network().CloseAdvert();
    // A substitute interstitial never reports a reward.
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(AdConstants::isShowingLPIntersititialReward);
}

TEST_F(AdControllerTest, FailedLoadsRetryAfter2To64SecondsOfBackOff) {
    SimulatedFormatSettings& interstitial = SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::Interstitial);
    interstitial.fill = false;
    // Loads that fail at once make the gap between two requests equal to the back-off alone.
    interstitial.loadSeconds = 0.0;
    LogCapture log;
    StartedAdController();
    // The seven gaps add up to 190 s, so 260 s covers them all and shows that the wait stays at 64
    // s once it gets there.
    RunFor(260.0);

    const std::vector<double>& loads = Network().LoadRequestTimes(SimulatedAdFormat::Interstitial);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    // Seven gaps need eight requests. This has to be an ASSERT, since the loop reads up to
    // `loads[7]`.
    ASSERT_GE(loads.size(), std::size(expected) + 1);
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.05) << "gap after failed load " << i + 1;
    EXPECT_TRUE(log.Contains("-------- Interstitial failed to load with error code: 509 --------"));
}

TEST_F(AdControllerTest, ASuccessfulLoadStartsTheBackOffAgain) {
    SimulatedFormatSettings& interstitial = SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::Interstitial);
    // Each load uses up one code, so three requests fail and the fourth is filled at about 14 s,
    // within the 20 s run.
    interstitial.failCodes = {1, 2, 3};
    interstitial.loadSeconds = 0.0;
    AdController* ads = StartedAdController();
    RunFor(20.0);  // 2 + 4 + 8 s of retries, then a fill
    EXPECT_TRUE(Network().IsInterstitialReady());
    EXPECT_EQ(ads->interstitialRetryAttempt, 0);
}

TEST_F(AdControllerTest, SecondServiceRewardedReportsNoVideo) {
    AdController* ads = StartedAdController();
    // Sends the request down the second service's path, which shows nothing and ends in the
    // no-video event.
    ads->callOnlyAdmob = true;
    LogCapture log;
    ads->ShowAd(AdType::REWARDED);
    EXPECT_EQ(noVideos, 1);
    EXPECT_TRUE(log.Contains("Ad not enable"));
    EXPECT_FALSE(Network().IsShowingFullScreen());
}

TEST_F(AdControllerTest, ASecondFacadeRemovesItselfAndCountsNoExtraStart) {
    engine::CreateGameObject("First")->AddComponent<AdController>();
    auto* second = engine::CreateGameObject("Second")->AddComponent<AdController>();
    // Gives both components time to start and the second one time to remove itself. After this,
    // `second` serves only as an address to compare and must not be dereferenced.
    RunFor(0.05);
    EXPECT_EQ(engine::Prefs::GetInt("GameSession"), 1);
    EXPECT_NE(AdController::instance.Get(), second);
}

TEST_F(AdControllerTest, BannerShowsAtItsPositionAndReportsItsLoad) {
    // The banner event reaches the primary service only if analytics has been started, so this
    // call is needed even though its result is not used further.
    VelmoAnalysisManager* analytics = StartedAnalytics();
    AdController* ads = StartedAdController();
    ads->ShowBannerAd(BannerAdTypes::BANNER);
    RunFor(1.5);
    EXPECT_TRUE(ads->isBannerAdShowing);
    EXPECT_TRUE(Network().IsBannerVisible(false));
    EXPECT_EQ(AnalyticsSinks::RecordedOf(AnalyticsSinks::kPrimary, "ad_banner").size(), 1u);
    ads->HideBannerAd(BannerAdTypes::BANNER);
    EXPECT_FALSE(Network().IsBannerVisible(false));
    (void)analytics;
}

}  // namespace
}  // namespace Tumblekin::testing
