/*
 * Checks how the connectivity checker and the consent step steer start-up, by running simulated
 * seconds and reading the state left behind. The connectivity cases switch a network override,
 * start a checker and watch its periodic check, its blocking dialog and the advert facade it
 * starts. The consent cases swap the scene loader for one that merely records names, so a scene
 * change becomes a list to compare. Network override, preferences and consent service are
 * process-wide, so each case relies on the fixture's reset before it sets its own conditions.
 */
#include "ServicesFixture.h"

#include "engine/assets/SceneFiles.h"

namespace Tumblekin::testing {
namespace {

class ConnectivityTest : public ServicesTest {
protected:
    InternetCheckScript* StartChecker() {
        auto* checker = engine::CreateGameObject("InternetCheck")->AddComponent<InternetCheckScript>();
        // The short run lets the new component start, so its first check is done before a case
        // reads its state.
        RunFor(0.05);
        return checker;
    }
};

TEST_F(ConnectivityTest, ThreeRetriesLeaveExactlyOnePeriodicCheck) {
    InternetCheckScript* checker = StartChecker();
    for (int press = 0; press < 3; ++press) checker->InternetCheckButton();
    // Counted after the presses, so checks made by the presses themselves are left out. In 10.02 s
    // a single 5 s cycle adds 2 checks, while a cycle left running by each press would add more.
    int before = checker->checkCount();
    RunFor(10.02);
    EXPECT_EQ(checker->checkCount() - before, 2) << "one check every 5 s";
    EXPECT_TRUE(AdConstants::resumeFromAds);
}

TEST_F(ConnectivityTest, LostNetworkShowsTheBlockingDialogAndItsReturnStartsTheFacadeOnce) {
    auto* ads = engine::CreateGameObject("AdController")->AddComponent<AdController>();
    // Set before the checker starts, so its very first check already finds no network.
    engine::NetworkReachability::SetOverride(false);
    InternetCheckScript* checker = StartChecker();
    engine::GameObject* dialog = checker->timeoutMenu.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the dialog pauses the game";
    EXPECT_FALSE(ads->isSdkInitialized);

    engine::NetworkReachability::SetOverride(true);
    // Just over one 5 s period. The dialog has set the time scale to 0, so the check has to keep
    // running while game time stands still, or the dialog could not close.
    RunFor(5.1);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(ads->isSdkInitialized);
    // Further checks find the network still there; a second start of the facade would show as
    // another interstitial request.
    RunFor(10.0);
    EXPECT_EQ(Network().LoadRequestTimes(SimulatedAdFormat::Interstitial).size(), 1u) << "started once";
}

TEST_F(ConnectivityTest, NoInternetConnectionIsSentOnceEvenWhenOnline) {
    StartedAnalytics();
    InternetCheckScript* checker = StartChecker();
    RunFor(11.0);
    checker->InternetCheckButton();
    EXPECT_EQ(AnalyticsSinks::RecordedOf(AnalyticsSinks::kPrimary, "NoInternetConnection").size(), 1u);
}

// The system version picks the path: level 0 ends in the null manager message and false, level 29
// opens the settings and gives true.
struct WifiCase {
    const char* name;
    int apiLevel;
    bool result;
    const char* logLine;
};

class WifiSwitchTest : public ConnectivityTest, public ::testing::WithParamInterface<WifiCase> {};

TEST_P(WifiSwitchTest, RetryPathDependsOnTheSystemVersion) {
    InternetCheckScript::apiLevelOverride = GetParam().apiLevel;
    InternetCheckScript* checker = StartChecker();
    engine::LogCapture log;
    EXPECT_EQ(checker->SetWifiEnabled(true), GetParam().result);
    EXPECT_TRUE(log.Contains(GetParam().logLine));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, WifiSwitchTest,
    ::testing::Values(WifiCase{"NoWifiManager", 0, false, "WifiManager is null. Unable to access WiFi service."},
                      WifiCase{"Android10", 29, true, "API level higher than oe equal to 29 opening wifi settings"}),
    [](const auto& info) { return std::string(info.param.name); });

class ConsentTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The base set-up resets the runtime, so the loader has to be installed after it.
        InstallCountingLoader();
    }
    void InstallCountingLoader() {
        engine::Runtime::Get().SetSceneLoader([this](const std::string& name) {
            loadedScenes.push_back(name);
            return true;
        });
    }
    // A new launch of the game: a fresh process, the same settings store.
    void Relaunch() {
        // Preferences are deliberately not cleared here: the stored consent is what the second
        // launch has to find.
        engine::Runtime::Reset();
        AdServices::ResetForTests();
        ConsentService::Get().ResetForTests();
        GoogleAppTracking::_isInitialized.reset();
        InstallCountingLoader();
        loadedScenes.clear();
    }
    static void StartConsentStep() { engine::CreateGameObject("Consent")->AddComponent<GoogleAppTracking>(); }

    std::vector<std::string> loadedScenes;
};

TEST_F(ConsentTest, ConsentGivenOnceIsNotAskedAgainAndTheNextSceneLoadsExactlyOnce) {
    StartConsentStep();
    RunFor(0.5);
    ASSERT_TRUE(ConsentService::Get().IsFormShowing());
    EXPECT_TRUE(loadedScenes.empty()) << "waits for the player";
    ConsentService::Get().Answer(true);
    RunFor(1.0);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Loader"}));

    Relaunch();
    StartConsentStep();
    RunFor(1.0);
    EXPECT_FALSE(ConsentService::Get().IsFormShowing());
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Loader"}));
    // Relaunch emptied this optional, so the true can only come from the second launch.
    EXPECT_EQ(GoogleAppTracking::_isInitialized, std::optional<bool>(true));
}

TEST_F(ConsentTest, ConsentServiceFailureStillContinuesAndTellsTheMediationService) {
    ConsentService::Get().failUpdateWith = "network timeout";
    engine::LogCapture log;
    StartConsentStep();
    RunFor(1.0);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Loader"}));
    EXPECT_TRUE(log.Contains("Failed to gather consent with error: network timeout"));
    EXPECT_TRUE(Network().consent());
    EXPECT_EQ(Network().metaData().at("do_not_sell"), "false");
}

TEST_F(ConsentTest, StartUpSceneBuildsTheServicesAndTheConsentStep) {
    // The counting loader goes in after the scene files, which makes it the loader in force: a
    // later scene request is recorded and nothing replaces the scene under test.
    engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
    InstallCountingLoader();
    ASSERT_TRUE(engine::SceneFiles::Load("Consent"));
    RunFor(0.5);
    EXPECT_NE(AdController::instance.Get(), nullptr);
    EXPECT_NE(VelmoAnalysisManager::Instance.Get(), nullptr);
    EXPECT_NE(InternetCheckScript::instance.Get(), nullptr);
    EXPECT_TRUE(ConsentService::Get().IsFormShowing());
}

}  // namespace
}  // namespace Tumblekin::testing
