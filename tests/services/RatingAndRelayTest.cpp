/*
 * Follows the rating dialog from prompt to closing, and the relay that carries advert results back
 * to the button that asked. Rating cases start the advert facade, open the dialog through it and
 * compare the "RATE_KEY" preference and the store pages recorded by the fixture. Relay cases
 * attach a holder component to a button object, hand over a reward handler and a re-enable
 * handler, and record which of them run. The relay's handlers are static, so a new request
 * replaces those of the one before.
 */
#include "ServicesFixture.h"

#include "services/NativeAndroidRateDialogListener.h"

namespace Tumblekin::testing {
namespace {

class RatingTest : public ServicesTest {};

// The star argument counts from zero: "1" is the second star and "3" the fourth. A key of 1 keeps
// the prompt coming, 0 ends it.
struct RatingCase {
    const char* name;
    const char* star;
    int rateKeyAfter;
    size_t storePagesOpened;
};

class RatingDialogTest : public RatingTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingDialogTest, OnlyFourStarsOrMoreLeadToTheStoreAndEndTheRatingPrompt) {
    const RatingCase& c = GetParam();
    AdController* ads = StartedAdController();
    ads->PromptRateMenu(false);
    RunFor(0.2);
    NativeAndroidRateDialogListener* dialog = NativeAndroidRateDialogListener::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the dialog freezes the game";
    // Rating is blocked until a star has been picked.
    EXPECT_FALSE(dialog->rateButtonInteractable());
    EXPECT_EQ(dialog->titleText(), "Enjoying Tumblekin");

    dialog->OnStarClicked(c.star);
    EXPECT_TRUE(dialog->rateButtonInteractable());
    dialog->OnRateClicked();
    RunFor(0.2);

    EXPECT_FALSE(NativeAndroidRateDialogListener::IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The fallback is 1, so a low rating passes whether the key is left absent or holds 1.
    EXPECT_EQ(engine::Prefs::GetInt("RATE_KEY", 1), c.rateKeyAfter);
    EXPECT_EQ(openedPages.size(), c.storePagesOpened);

    // A later prompt is offered only while "RATE_KEY" is still 1.
    ads->PromptRateMenu(false);
    RunFor(0.2);
    EXPECT_EQ(NativeAndroidRateDialogListener::IsOpen(), c.rateKeyAfter == 1);
}

INSTANTIATE_TEST_SUITE_P(Stars, RatingDialogTest,
                         ::testing::Values(RatingCase{"TwoStars", "1", 1, 0}, RatingCase{"FourStars", "3", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingTest, LaterClosesWithoutTouchingTheKey) {
    AdController* ads = StartedAdController();
    ads->PromptRateMenu(false);
    RunFor(0.2);
    NativeAndroidRateDialogListener::Current()->OnLaterClicked();
    RunFor(0.05);
    EXPECT_FALSE(NativeAndroidRateDialogListener::IsOpen());
    // Asks for the key's presence, since reading it with a fallback could not tell an untouched
    // key from a stored one.
    EXPECT_FALSE(engine::Prefs::HasKey("RATE_KEY"));
}

class RewardRelayTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        button = engine::CreateGameObject("SkipLevelButton");
        holder = button->AddComponent<PluginCallBacksManager>();
    }
    engine::GameObject* button = nullptr;
    PluginCallBacksManager* holder = nullptr;
};

TEST_F(RewardRelayTest, OnlyTheLatestRequestsHandlersRun) {
    // Set before the facade starts loading. Its helper runs 1.5 s, so a 3 s load is still under
    // way when the first request arrives.
    SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::Rewarded).loadSeconds = 3.0;
    AdController* ads = StartedAdController();
    std::vector<std::string> calls;
    // The first request finds no video yet: it hears "no video" and re-enables its button.
    PluginCallBacksManager::RequestRewarded([&] { calls.push_back("first reward"); },
                                            [&] { calls.push_back("first re-enable"); }, holder);
    EXPECT_EQ(calls, (std::vector<std::string>{"first re-enable"}));
    // Carries the load past its 3 s, so the second request finds a video ready.
    RunFor(3.5);
    calls.clear();

    PluginCallBacksManager::RequestRewarded([&] { calls.push_back("second reward"); },
                                            [&] { calls.push_back("second re-enable"); }, holder);
    ASSERT_TRUE(Network().IsShowing(SimulatedAdFormat::Rewarded));
    // Lets the advert run long enough to earn its reward before it is closed.
    RunFor(5.5);
    Network().CloseAdvert();
    EXPECT_EQ(calls, (std::vector<std::string>{"second reward"}));
    RunFor(2.5);  // the 2 s re-enable runs once the game speed is back
    EXPECT_EQ(calls, (std::vector<std::string>{"second reward", "second re-enable"}));
    (void)ads;
}

TEST_F(RewardRelayTest, NoVideoShowsTheNotice) {
    SimulatedAdNetwork::FormatSettings(SimulatedAdFormat::Rewarded).fill = false;
    StartedAdController();
    bool noVideo = false;
    // The handler is set directly and the advert asked for through the facade, so the notice is
    // shown to work without a request from a button.
    PluginCallBacksManager::OnNoVideoAvailable = [&] { noVideo = true; };
    AdController::instance->ShowAd(AdType::REWARDED);
    EXPECT_TRUE(noVideo);
    EXPECT_NE(engine::Runtime::Get().Find("VideoNotAvailable"), nullptr);
}

TEST_F(RewardRelayTest, RemoteSwitchOffAsksForNoVideo) {
    VelmoAnalysisManager* analytics = StartedAnalytics();
    analytics->remote_Data[VelmoAnalysisManager::kRewardedAllowed].DefaultValue_Boolean = false;
    StartedAdController();
    bool reenabled = false;
    PluginCallBacksManager::RequestRewarded([] {}, [&] { reenabled = true; }, holder);
    // Longer than the 2 s re-enable delay, so a late re-enable would be caught too.
    RunFor(3.0);
    EXPECT_FALSE(Network().IsShowingFullScreen());
    EXPECT_FALSE(reenabled) << "the button stays off";
}

TEST_F(RewardRelayTest, ADisabledRelayHearsNothing) {
    AdController* ads = StartedAdController();
    int rewards = 0;
    PluginCallBacksManager::OnRewardRecieved = [&] { ++rewards; };
    // Disabling the holder leaves the handler in place. The reward given meanwhile is lost and not
    // replayed, so the count ends at 1 and not 2.
    holder->SetEnabled(false);
    ads->GaveReward();
    EXPECT_EQ(rewards, 0);
    holder->SetEnabled(true);
    ads->GaveReward();
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace Tumblekin::testing
