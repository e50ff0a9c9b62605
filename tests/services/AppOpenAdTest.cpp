/*
 * Checks when an app-open advert is shown, on launch or on a return to the app, and how its
 * loading moves through the id tiers. Tests start the simulated service, add the launcher, let an
 * advert load and then imitate leaving and returning. A return shows an advert only if a match was
 * once started, the remote switch allows it, no other full-screen advert came just before and the
 * loaded one is fresh enough. The preferences and flags behind these conditions are shared state,
 * so they are set before the step that reads them.
 */
#include "ServicesFixture.h"

#include "services/AdsIds.h"
#include "services/AppOpenAdLauncher.h"

namespace Tumblekin::testing {
namespace {

class AppOpenAdTest : public ServicesTest {
protected:
    // The launcher with the second service up and an advert loaded (not yet shown).
    AppOpenAdManager* LaunchedWithLoadedAdvert() {
        AdServices::SimulatedAppOpen().Initialize(nullptr);
        engine::CreateGameObject("AppOpenAdLauncher")->AddComponent<AppOpenAdLauncher>();
        // Must be cleared before time runs. Otherwise the advert would be shown as soon as it
        // loaded, and none would be left for the return.
        AppOpenAdManager::Instance()->showShowOpenAdOnOpen = false;
        RunFor(1.5);
        EXPECT_TRUE(AppOpenAdManager::Instance()->IsAdAvailable());
        return AppOpenAdManager::Instance();
    }
    // A return is a pause followed by a resume. No time passes in between, so the result can be
    // checked at once.
    static void ReturnToTheApp() {
        engine::AppLifecycle::NotifyPause(true);
        engine::AppLifecycle::NotifyPause(false);
    }
    static bool AppOpenShowing() { return AdServices::SimulatedAppOpen().IsShowing(); }
};

TEST_F(AppOpenAdTest, NoAdvertBeforeTheFirstMatchWasEverStarted) {
    LaunchedWithLoadedAdvert();
    ReturnToTheApp();
    EXPECT_FALSE(AppOpenShowing()) << "\"OpenAdOnStart\" is still 0";
    engine::Prefs::SetInt("OpenAdOnStart", 1);  // a match started
    ReturnToTheApp();
    EXPECT_TRUE(AppOpenShowing());
}

TEST_F(AppOpenAdTest, NoAdvertRightAfterAFullScreenAdvertButOnTheReturnAfterThat) {
    engine::Prefs::SetInt("OpenAdOnStart", 1);
    LaunchedWithLoadedAdvert();
    AdController* ads = StartedAdController();
    RunFor(11.0);
    ads->ShowAd(AdType::INTERSTITIAL);
    // Closing the interstitial leaves `resumeFromAds` set. The first return finds it, shows
    // nothing and clears it, so the second return is free to show the advert.
    Network().CloseAdvert();
    ReturnToTheApp();
    EXPECT_FALSE(AppOpenShowing());
    EXPECT_FALSE(AdConstants::resumeFromAds) << "cleared on every return";
    ReturnToTheApp();
    EXPECT_TRUE(AppOpenShowing());
}

TEST_F(AppOpenAdTest, RemoteSwitchOffMeansNoAdvert) {
    engine::Prefs::SetInt("OpenAdOnStart", 1);
    VelmoAnalysisManager* analytics = StartedAnalytics();
    // Changes the stored default of the remote value, so no fetch is needed for the switch to read
    // as off.
    analytics->remote_Data[VelmoAnalysisManager::kAppOpenAllowed].DefaultValue_Boolean = false;
    LaunchedWithLoadedAdvert();
    ReturnToTheApp();
    EXPECT_FALSE(AppOpenShowing());
}

TEST_F(AppOpenAdTest, FirstLoadedAdvertIsShownAtOnceAndDismissalLoadsTheNext) {
    engine::Prefs::SetInt("OpenAdOnStart", 1);
    AdServices::SimulatedAppOpen().Initialize(nullptr);
    engine::CreateGameObject("AppOpenAdLauncher")->AddComponent<AppOpenAdLauncher>();
    RunFor(1.5);
    ASSERT_TRUE(AppOpenShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The 5 s advert runs out although the time scale is 0, so its length is not counted in game
    // time. Its close must also restore the scale.
    RunFor(5.5);  // the advert runs out and closes
    EXPECT_FALSE(AppOpenShowing());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    RunFor(1.5);
    EXPECT_TRUE(AppOpenAdManager::Instance()->IsAdAvailable());
}

TEST_F(AppOpenAdTest, TwoFailedTiersFallThroughToTheThird) {
    // Each load uses up one code, so the first two tiers fail and the third is filled. At 0.1 s a
    // load, all three fit well within the 1 s run.
    SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::AppOpen).failCodes = {3, 3};
    SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::AppOpen).loadSeconds = 0.1;
    engine::LogCapture log;
    AdServices::SimulatedAppOpen().Initialize(nullptr);
    engine::CreateGameObject("AppOpenAdLauncher")->AddComponent<AppOpenAdLauncher>();
    AppOpenAdManager::Instance()->showShowOpenAdOnOpen = false;
    RunFor(1.0);
    const AdsIds& ids = AdsIds::Current();
    EXPECT_EQ(AdServices::SimulatedAppOpen().LoadRequests(),
              (std::vector<std::string>{ids.AppOpenAdTier1, ids.AppOpenAdTier2, ids.AppOpenAdTier3}));
    EXPECT_TRUE(AppOpenAdManager::Instance()->IsAdAvailable());
    // A success also sends the index back to 1, so the next load begins again at the first tier.
    EXPECT_EQ(AppOpenAdManager::Instance()->tierIndex, 1);
    EXPECT_TRUE(log.Contains("Failed to load AOA tier 1 - id: " + ids.AppOpenAdTier1 + ". Reason: "));
    EXPECT_TRUE(log.Contains("Failed to load AOA tier 2 - id: " + ids.AppOpenAdTier2 + ". Reason: "));
}

TEST_F(AppOpenAdTest, ThreeFailedTiersReturnToTheFirstAndStop) {
    SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::AppOpen).failCodes = {3, 3, 3};
    SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::AppOpen).loadSeconds = 0.1;
    AdServices::SimulatedAppOpen().Initialize(nullptr);
    engine::CreateGameObject("AppOpenAdLauncher")->AddComponent<AppOpenAdLauncher>();
    RunFor(5.0);
    // Three loads take about 0.3 s. Still having three requests after 5 s shows that no new round
    // is started on its own.
    EXPECT_EQ(AdServices::SimulatedAppOpen().LoadRequests().size(), 3u);
    EXPECT_FALSE(AppOpenAdManager::Instance()->IsAdAvailable());
    EXPECT_EQ(AppOpenAdManager::Instance()->tierIndex, 1);
}

TEST_F(AppOpenAdTest, AnAdvertOlderThanFourHoursIsNotUsed) {
    engine::Prefs::SetInt("OpenAdOnStart", 1);
    AppOpenAdManager* manager = LaunchedWithLoadedAdvert();
    // Moves the load time back by exactly the usable span, so an advert that has only just reached
    // the limit must already be refused.
    manager->SetLoadTimeForTests(engine::Time::realtimeSinceStartup() - AppOpenAdManager::kUsableSeconds);
    ReturnToTheApp();
    EXPECT_FALSE(AppOpenShowing());
}

}  // namespace
}  // namespace Tumblekin::testing
