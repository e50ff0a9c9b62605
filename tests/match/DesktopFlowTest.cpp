/*
 * Plays whole sessions through scripted taps, keys, stick and wheel, and checks which panels show,
 * where the focus is and whether game time runs. The helpers send input and then run a few frames,
 * since the interface reacts only as frames pass; actions that reload the arena note the scene
 * load count first and wait on it. Tests of DesktopFlow begin with Boot at the menu, while those
 * of DesktopFlowFromStart come in through the consent scene so that the advert services run as
 * well. Time scale 0 is the sign of a paused game throughout.
 */
#include <gtest/gtest.h>

#include "fighters/Player.h"
#include "fighters/barre.h"
#include "match/GameBegin.h"

#include <string>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Runtime.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UINavigator.h"
#include "engine/ui/UISystem.h"
#include "match/MatchSceneFixture.h"
#include "match/endgame.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AdServices.h"
#include "services/AppOpenAdManager.h"
#include "services/ConsentService.h"
#include "services/GoogleAppTracking.h"
#include "services/PluginCallBacksManager.h"
#include "services/SimulatedAdNetwork.h"
#include "services/VelmoAnalysisManager.h"

namespace Tumblekin {
namespace {

// The shipped scenes driven as a desktop player drives them: taps where buttons are drawn,
// Escape, the arrow keys and Return, with the input and interface systems of a real run.
class DesktopFlow : public MatchScene {
protected:
    // The advert, consent and input classes keep static state that would outlive a test, so it is
    // all cleared here before any scene loads. The base fixture comes first, and the input and
    // interface systems join the runtime last; without them the scripted presses would reach no
    // button.
    void SetUp() override {
        MatchScene::SetUp();
        engine::Input::Reset();
        engine::AppLifecycle::Reset();
        engine::Application::Reset();
        // Pretends the network is there, whatever the machine running the tests has. TearDown
        // takes the override away again so that it does not leak into other tests.
        engine::NetworkReachability::SetOverride(true);
        AdServices::ResetForTests();
        AdController::ClearEventsForTests();
        AdConstants::ResetToStartValues();
        AppOpenAdManager::ResetStaticsForTests();
        PluginCallBacksManager::ClearForTests();
        ConsentService::Get().ResetForTests();
        GoogleAppTracking::_isInitialized.reset();
        VelmoAnalysisManager::SetRemoteSettingsSource("");
        engine::Runtime::Get().AddSystem(&input_);
        engine::Runtime::Get().AddSystem(&ui_);
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::NetworkReachability::SetOverride(std::nullopt);
        engine::Prefs::DeleteAll();
    }

    static engine::GameObject* Object(const std::string& path) { return engine::Runtime::Get().Find(path); }
    // A path that finds no object counts as not visible, so a negative check does not tell a
    // hidden object from an absent one. Renaming an object in a scene means renaming it in these
    // paths too.
    static bool Visible(const std::string& path) {
        engine::GameObject* object = Object(path);
        return object && object->activeInHierarchy();
    }
    static bool Visible(const engine::Handle<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }

    // A finger on the middle of what is drawn there, lifted again.
    static void TapAt(engine::GameObject* object) {
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_NE(object, nullptr);
        auto* rect = object->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Press and release are both queued before a frame runs, and the three frames that follow
        // deliver the whole tap and let the button's action happen.
        const int finger = engine::ScriptedInput::Press(rect->GetScreenRect().Center());
        engine::ScriptedInput::Release(finger);
        Frames(3);
    }
    static void Tap(const std::string& path) {
        SCOPED_TRACE(path);
        TapAt(Object(path));
    }
    // Searches by name for buttons whose place in the hierarchy is not fixed by the test, and
    // gives null while there is none, which lets callers poll for it.
    static engine::Button* NamedButton(const std::string& name) {
        for (engine::Button* button : engine::Runtime::Get().FindObjectsOfType<engine::Button>())
            if (button->gameObject().name == name) return button;
        return nullptr;
    }
    // The key stays down for one whole frame before it is released, so the press is seen as held
    // and then as let go.
    static void Key(engine::Key key) {
        engine::ScriptedInput::PressKey(key);
        Frames(1);
        engine::ScriptedInput::ReleaseKey(key);
        Frames(2);
    }
    static void Back() {
        engine::ScriptedInput::PressBack();
        Frames(3);
    }

    // The duel of the ladder from its menu card, up to the frozen fighters.
    void OpenDuelLadder() {
        // The count has to be taken before the tap: taken afterwards, it might already include the
        // load that the wait is for.
        const int loads = engine::Runtime::Get().SceneLoadCount();
        Tap("GameManager/Canvas/MainMenu/Content/Modes/PlayDuel");
        WaitForArena(loads);
        ASSERT_NE(Arena(), nullptr);
        ASSERT_TRUE(Arena()->Player1);
    }
    // The first touch of the aim stick starts the fight.
    void FirstTouch() {
        auto* stick = Object("GameManager/Canvas/Joystick/TouchArea/Stick");
        ASSERT_NE(stick, nullptr);
        const int finger = engine::ScriptedInput::Press(stick->GetComponent<engine::RectTransform>()->GetScreenRect().Center());
        // Unlike in TapAt, frames run while the finger is still down, so the stick is really held
        // for a moment before it is let go.
        Frames(2);
        engine::ScriptedInput::Release(finger);
        Frames(2);
        ASSERT_TRUE(Manager()->gameStarted);
    }

    // The state that each way back to the menu must end in: the menu and map chooser are shown,
    // the parts of a match are hidden, and the arena behind holds a map but no fighter.
    void ExpectCleanMenu() const {
        CustomGameManager* m = Manager();
        EXPECT_EQ(m->currentGameMode, Constants::MainMenu);
        EXPECT_TRUE(Visible(m->mainMenu));
        EXPECT_TRUE(Visible(m->mapDisplay)) << "the map chooser is back";
        for (const char* path : {"GameManager/Canvas/FightImage", "GameManager/Canvas/TutorialFinger",
                                 "GameManager/Canvas/SkipLevel", "GameManager/Canvas/Joystick",
                                 "GameManager/Canvas/Home", "GameManager/Canvas/KeyHints"})
            EXPECT_FALSE(Visible(path)) << path << " stays behind on the menu";
        ASSERT_NE(Arena(), nullptr);
        EXPECT_FALSE(Arena()->Player1) << "no fighter behind the menu";
        EXPECT_TRUE(Arena()->activeMap) << "the chosen map stands behind the menu";
    }

};

TEST_F(DesktopFlow, LeavingBeforeTheFirstTouchLeavesACleanMenuEvenAfterADuelTrip) {
    Boot();
    // The second round starts from the menu that the first one left, so leftovers of an abandoned
    // duel that block or spoil the next one are caught.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        OpenDuelLadder();
        EXPECT_TRUE(Visible("GameManager/Canvas/FightImage"));
        Tap("GameManager/Canvas/Home");
        ASSERT_TRUE(Visible(Manager()->DialogReturnToMain));
        Tap("GameManager/Canvas/DialogReturnToMain/Card/Yes");
        Frames(4);
        ExpectCleanMenu();
    }
}

// Nothing is stored beforehand, so the card for three players is still locked. The tap on it must
// leave no trace, neither a changed mode nor a skip button that turns up later over the shop.
TEST_F(DesktopFlow, ALockedCardOnTheMenuOffersNoSkipAndKeepsTheMenuMode) {
    Boot();
    Tap("GameManager/Canvas/MainMenu/Content/Modes/ThreePlayers");
    Frames(10);
    EXPECT_FALSE(Visible("GameManager/Canvas/SkipLevel"));
    EXPECT_EQ(Manager()->currentGameMode, Constants::MainMenu);
    Tap("GameManager/Canvas/MainMenu/Shop");
    EXPECT_FALSE(Visible("GameManager/Canvas/SkipLevel")) << "nothing of a match over the shop";
}

// One long walk in which each block begins on the screen where the one before ended. A block added
// or moved has to leave the game where the next expects it.
TEST_F(DesktopFlow, EscapeAtEveryScreen) {
    Boot();
    CustomGameManager* m = Manager();
    // The main menu asks before quitting; Escape again stays.
    Back();
    ASSERT_TRUE(Visible(m->DialogQuit));
    Back();
    EXPECT_FALSE(Visible(m->DialogQuit));
    EXPECT_FALSE(engine::Application::isQuitRequested());

    // The shop goes back to the menu.
    Tap("GameManager/Canvas/MainMenu/Shop");
    ASSERT_TRUE(Visible(m->customBuyMenu));
    Back();
    EXPECT_FALSE(Visible(m->customBuyMenu));
    EXPECT_TRUE(Visible(m->mainMenu));

    // The settings close.
    Tap("GameManager/Canvas/MainMenu/Settings");
    ASSERT_TRUE(Visible(m->settingsMenu));
    Back();
    // The settings panel takes time to close, so its visibility is checked only after a second.
    // The quit dialog must not have opened from the same key press.
    Seconds(1.0);
    EXPECT_FALSE(Visible("GameManager/Canvas/SettingsMenu/Card/Close")) << "the panel is closing";
    EXPECT_FALSE(Visible(m->DialogQuit)) << "one Escape, one panel";

    // Before the first touch Escape asks whether to leave; Escape again stays.
    OpenDuelLadder();
    Back();
    ASSERT_TRUE(Visible(m->DialogReturnToMain));
    Back();
    EXPECT_FALSE(Visible(m->DialogReturnToMain));
    // The question before the first touch must not leave the game frozen once it has been answered
    // with no.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // In the fight Escape pauses and resumes.
    FirstTouch();
    Back();
    ASSERT_TRUE(Visible(m->resume)) << "paused";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    for (const char* button : {"ResumeButton", "RestartButton", "HomeButton", "SettingsButton"})
        EXPECT_TRUE(Visible(std::string("GameManager/Canvas/Resume/Card/") + button)) << button;
    // Home from the pause panel asks, Escape answers no and the game stays paused.
    Tap("GameManager/Canvas/Resume/Card/HomeButton");
    ASSERT_TRUE(Visible(m->DialogReturnToMain));
    Back();
    EXPECT_FALSE(Visible(m->DialogReturnToMain));
    EXPECT_TRUE(Visible(m->resume));
    // Two panels are open here, and Escape takes away only the upper one. Time stays at 0 until
    // the pause panel itself has gone, which the next Escape does.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Back();
    EXPECT_FALSE(Visible(m->resume));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Home and yes, then the quit dialog's yes ends the game.
    Tap("GameManager/Canvas/Home");
    Tap("GameManager/Canvas/DialogReturnToMain/Card/Yes");
    Frames(4);
    ExpectCleanMenu();
    // Back on the menu, Escape asks about quitting again, and this time the answer is yes. The
    // quit is only recorded as a request, so the test can go on to read it.
    Back();
    Tap("GameManager/Canvas/DialogQuit/Card/Yes");
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(DesktopFlow, LosingFocusPausesTheFightAndTheFirstFightShowsTheKeys) {
    Boot();
    OpenDuelLadder();
    EXPECT_TRUE(Visible("GameManager/Canvas/KeyHints")) << "the first fight shows the keys";
    EXPECT_FALSE(Visible("GameManager/Canvas/KeyHints/Pad")) << "no pad connected";
    // The hints follow the number of connected pads while they are on screen, so a single frame is
    // enough for the pad's part to appear.
    engine::Input::SetGamepadCount(1);
    Frames(1);
    EXPECT_TRUE(Visible("GameManager/Canvas/KeyHints/Pad")) << "a pad's controls while one is connected";
    FirstTouch();
    engine::AppLifecycle::NotifyFocus(false);
    Frames(1);
    EXPECT_TRUE(Visible(Manager()->resume));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Regaining the focus must not undo the pause; the checks around it show the panel before and
    // after.
    engine::AppLifecycle::NotifyFocus(true);
    Frames(2);
    EXPECT_TRUE(Visible(Manager()->resume)) << "coming back leaves the choice to the player";
    engine::Input::SetGamepadCount(0);

    // Escape lifts the pause first, so that game time runs again and the match can be played to
    // its end.
    Back();
    DefeatAllEnemies();
    Seconds(5.0);
    // The hints are expected to be gone once the fight has been won and the time after it has
    // passed.
    EXPECT_FALSE(Visible("GameManager/Canvas/KeyHints")) << "a finished match has taught the keys";
}

TEST_F(DesktopFlow, ArrowsMoveTheFocusOnTheMenuAndReturnPressesIt) {
    Boot();
    Key(engine::Key::Down);
    engine::Button* first = engine::UINavigator::focused();
    ASSERT_NE(first, nullptr) << "the first arrow focuses the main action";
    EXPECT_EQ(first->gameObject().name, "PlayDuel");
    // Left and then Right must come back to the very same button. This checks the movement both
    // ways without naming the neighbour.
    Key(engine::Key::Left);
    ASSERT_NE(engine::UINavigator::focused(), nullptr);
    EXPECT_NE(engine::UINavigator::focused(), first);
    Key(engine::Key::Right);
    EXPECT_EQ(engine::UINavigator::focused(), first);
    // Return sets off a scene load just as a tap does, so the count is taken before the key.
    const int loads = engine::Runtime::Get().SceneLoadCount();
    Key(engine::Key::Return);
    WaitForArena(loads);
    EXPECT_EQ(Manager()->currentGameMode, Constants::TwoPlayerMode);
    EXPECT_TRUE(Arena()->Player1) << "Return pressed FIGHT!";
}

// The pad's left stick moves the focus as a held arrow key does: one step as it leaves the middle,
// the next after a pause, then steadily along the row of modes.
TEST_F(DesktopFlow, APadsLeftStickMovesTheMenuFocusAndRepeatsWhileHeld) {
    Boot();
    engine::Input::SetGamepadCount(1);
    auto focusedName = [] {
        engine::Button* button = engine::UINavigator::focused();
        return button ? button->gameObject().name : std::string("nothing");
    };
    // This push is about 0.32 long, the root of 0.25² + 0.2², and has to stay inside the dead zone
    // even when it lasts for 30 frames.
    engine::ScriptedInput::SetStickDirection(0, {0.25f, -0.2f});  // a resting thumb's drift
    Frames(30);
    EXPECT_EQ(focusedName(), "nothing") << "the dead zone keeps the focus still";

    // Counted from this push, the focus is on PlayDuel after 2 frames and still there after 20, on
    // Survival after 32 and on SquidGame after 38. The slight upward part of the push must not
    // turn the step away from the row.
    engine::ScriptedInput::SetStickDirection(0, {0.9f, 0.2f});
    Frames(2);
    EXPECT_EQ(focusedName(), "PlayDuel") << "the first push focuses the main action";
    Frames(18);
    EXPECT_EQ(focusedName(), "PlayDuel") << "a held stick waits before it repeats";
    Frames(12);
    EXPECT_EQ(focusedName(), "Survival") << "then steps once";
    Frames(6);
    EXPECT_EQ(focusedName(), "SquidGame") << "and on along the row, faster";

    // Letting go ends the repeat. The flicks that follow then start afresh, and each must move one
    // step back: from SquidGame to Survival and on to PlayDuel.
    engine::ScriptedInput::SetStickDirection(0, {});
    Frames(2);
    for (const char* expected : {"Survival", "PlayDuel"}) {
        engine::ScriptedInput::SetStickDirection(0, {-0.7f, 0.0f});
        Frames(2);
        engine::ScriptedInput::SetStickDirection(0, {});
        Frames(2);
        EXPECT_EQ(focusedName(), expected) << "a flick is one step";
    }
    engine::ScriptedInput::SetStickDirection(0, {});
    engine::Input::SetGamepadCount(0);
}

// The stick that steers the fighter is still pushed when the pause panel comes up; the panel's
// focus waits until it has been let go, so a pause does not also pick a button.
TEST_F(DesktopFlow, AStickHeldFromTheFightDoesNotMoveThePausePanelsFocus) {
    Boot();
    OpenDuelLadder();
    FirstTouch();
    engine::Input::SetGamepadCount(1);
    // Pushed well before the pause, so that the stick is already held when the panel opens.
    engine::ScriptedInput::SetStickDirection(0, {0.0f, -1.0f});
    Frames(10);
    Back();
    ASSERT_TRUE(Visible(Manager()->resume));
    // Longer than the 32 frames within which the test above sees a held stick repeat, so a push
    // carried over from the fight would have moved the focus by now.
    Frames(40);
    EXPECT_EQ(engine::UINavigator::focused(), nullptr) << "the push from the fight moved the focus";
    // The middle position releases the stick. Only after it does the same downward push count as a
    // new one and give the panel a focus.
    engine::ScriptedInput::SetStickDirection(0, {});
    Frames(2);
    engine::ScriptedInput::SetStickDirection(0, {0.0f, -1.0f});
    Frames(2);
    engine::ScriptedInput::SetStickDirection(0, {});
    Frames(2);
    ASSERT_NE(engine::UINavigator::focused(), nullptr) << "a fresh push moves it";
    EXPECT_TRUE(Visible(Manager()->resume));
    engine::Input::SetGamepadCount(0);
}

TEST_F(DesktopFlow, AWatchedSkipLastsThroughTheReload) {
    Boot();
    OpenDuelLadder();
    FirstTouch();
    Tap("GameManager/Canvas/SkipLevel");
    // Pressing skip sets this callback and leaves the level as it is. The test then calls it in
    // place of the advert service, and the reload follows from that call.
    ASSERT_TRUE(PluginCallBacksManager::OnRewardRecieved) << "the skip waits for the advert's reward";
    const int loads = engine::Runtime::Get().SceneLoadCount();
    PluginCallBacksManager::OnRewardRecieved();  // the advert service reports the reward
    WaitForArena(loads);
    Frames(5);
    // Starting from an empty save, the skip must bring the duel level to 2. The saved value and
    // the static one are checked separately because the reloaded arena has to take the level from
    // the save.
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::LevelCount2P, 0), 2) << "stored";
    EXPECT_EQ(CustomConstants::levelCount2P, 2) << "and read back by the reloaded arena";
}

// From the start-up scene on, with the shipped advert services and the consent form.
class DesktopFlowFromStart : public DesktopFlow {
protected:
    // Loads the consent scene instead of calling Boot and answers the form by the name of its
    // button. Both waits look again after every frame and give up after 120 and 600 frames, so a
    // form or main scene that does not come fails the ASSERT and cannot hang the test.
    void StartFromConsent(const char* answer) {
        ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("Consent"));
        for (int i = 0; i < 120 && !NamedButton(answer); ++i) Frames(1);
        ASSERT_NE(NamedButton(answer), nullptr) << "the consent form is up";
        // TapAt takes the object itself, as only the button's name is known here and not its path.
        TapAt(&NamedButton(answer)->gameObject());
        for (int i = 0; i < 600 && !Manager(); ++i) Frames(1);
        ASSERT_NE(Manager(), nullptr) << "the main scene follows";
        Frames(10);
    }
};

TEST_F(DesktopFlowFromStart, DeclinedConsentReachesTheAdvertServiceAndItsAdverts) {
    // The capture begins before start-up and is still open when the advert is shown, so the line
    // searched for below is among those it holds.
    engine::LogCapture log;
    StartFromConsent("DoNotConsent");
    EXPECT_FALSE(AdServices::SimulatedMediation().personalisedAdverts());
    ASSERT_NE(AdController::instance.Get(), nullptr);
    Seconds(12.0);  // past the pause the facade keeps between interstitials
    AdController::instance->ShowAd(AdType::INTERSTITIAL);
    Frames(2);
    // Without an advert on screen the search in the log would fail for a misleading reason, so
    // this is checked first.
    ASSERT_TRUE(AdServices::SimulatedMediation().IsShowingFullScreen());
    bool logged = false;
    for (const auto& [level, line] : log.Lines())
        if (line.find("non-personalised interstitial") != std::string::npos) logged = true;
    EXPECT_TRUE(logged) << "the stand-in says which kind of advert it showed";
}

// The counterpart of the test above: the same route with the other answer must leave the service
// on personalised adverts.
TEST_F(DesktopFlowFromStart, GivenConsentKeepsPersonalisedAdverts) {
    StartFromConsent("Consent");
    EXPECT_TRUE(AdServices::SimulatedMediation().personalisedAdverts());
}

TEST_F(DesktopFlowFromStart, TheInterstitialAfterALossHoldsTheGamePaused) {
    Store(StoreKeys::LevelCount, 3);  // interstitials come from the third level on
    StartFromConsent("Consent");
    Seconds(12.0);  // the first interstitial has loaded and the pause between interstitials is over
    OpenDuelLadder();
    FirstTouch();
    DefeatPlayer();
    // The advert does not come at the moment of the defeat; this lets the time between them pass.
    Seconds(2.2);
    SimulatedAdNetwork& adverts = AdServices::SimulatedMediation();
    ASSERT_TRUE(adverts.IsShowing(SimulatedAdFormat::Interstitial));
    // The advert stays up until the test closes it. Looking once a second shows that nothing else,
    // such as the replay's own timer, sets the game going again in the meantime.
    for (int second = 0; second < 4; ++second) {
        Seconds(1.0);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "still under the advert after " << second + 1 << " s";
    }
    adverts.CloseAdvert();
    Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the replay goes on once the advert is closed";
    Seconds(1.0);
    EXPECT_TRUE(Arena()->Player1) << "the lost level is set up again";
}

TEST_F(DesktopFlowFromStart, FailingRewardedLoadsKeepOneRetryChainHoweverOftenSkipIsPressed) {
    SimulatedFormatSettings& rewarded = AdServices::SimulatedMediation().FormatSettings(SimulatedAdFormat::Rewarded);
    // Queued before start-up so that the first rewarded load already fails and the retry chain is
    // running when the taps begin. The list is far longer than the number of loads expected, so
    // the failures do not run out.
    rewarded.failCodes.assign(50, 3);
    StartFromConsent("Consent");
    OpenDuelLadder();
    FirstTouch();
    // The fight itself must not end the match while the taps come: the player stands idle.
    for (auto& enemy : GameBegin::instance->activeStickmanEnemies)
        if (enemy && enemy->healthBar) enemy->healthBar->Invincible = true;
    if (auto& human = GameBegin::instance->Player1; human && human->healthBar) human->healthBar->Invincible = true;
    // Nor may a fighter tumbling into a pit end it.
    for (endgame* zone : engine::Runtime::Get().FindObjectsOfType<endgame>(true)) zone->STOP = true;
    const double start = engine::Time::realtimeSinceStartup();
    // Loads from start-up and from opening the duel are subtracted, which leaves those that fall
    // into the time of the taps.
    const size_t loadsBefore = AdServices::SimulatedMediation().LoadRequestTimes(SimulatedAdFormat::Rewarded).size();
    int taps = 0;
    for (int tap = 0; tap < 5; ++tap) {
        // The button goes with the match: a fight that ends under the taps takes it away.
        if (!Visible("GameManager/Canvas/SkipLevel")) break;
        Tap("GameManager/Canvas/SkipLevel");
        ++taps;
        Seconds(6.0);
    }
    // A single tap could not show whether further taps start further chains, so at least two are
    // needed for the count to mean anything.
    ASSERT_GE(taps, 2) << "the skip button went away before a second tap";
    const double elapsed = engine::Time::realtimeSinceStartup() - start;
    const size_t loads = AdServices::SimulatedMediation().LoadRequestTimes(SimulatedAdFormat::Rewarded).size() - loadsBefore;
    // One chain waits 2, 4, 8, 16 s (plus a second per load) between loads: about four in 30 s.
    EXPECT_LE(loads, 5u) << "loads in " << elapsed << " s";
    // The two bounds work together: the upper one fails if taps add chains of their own, the lower
    // one if tapping cuts the one chain short.
    EXPECT_GE(loads, 2u) << "the chain goes on";
}

TEST_F(DesktopFlow, TheMouseWheelScrollsTheShopsList) {
    Boot();
    Tap("GameManager/Canvas/MainMenu/Shop");
    engine::ScrollRect* list = nullptr;
    // Takes the scroll list that is active in the hierarchy; the lists of closed tabs are inactive
    // and are passed over.
    for (engine::ScrollRect* scroll : engine::Runtime::Get().FindObjectsOfType<engine::ScrollRect>())
        if (scroll->gameObject().activeInHierarchy()) list = scroll;
    ASSERT_NE(list, nullptr) << "the open tab scrolls";
    const engine::Vec2 over = list->ViewportRect()->GetScreenRect().Center();
    // The wheel acts on what lies under the pointer, so the mouse is moved onto the list and a
    // frame runs before the wheel turns.
    engine::ScriptedInput::MoveMouse(over);
    Frames(1);
    const float top = list->verticalNormalizedPosition();
    engine::ScriptedInput::TurnWheel(-3.0f);
    Frames(2);
    EXPECT_LT(list->verticalNormalizedPosition(), top) << "turning the wheel towards the player scrolls down";
    // Ten times the earlier turn and in the other direction, far more than is needed to get back.
    // The position must stop at 1, the top of the list, and not run beyond it.
    engine::ScriptedInput::TurnWheel(30.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f) << "and back up to the top, no further";
}

}  // namespace
}  // namespace Tumblekin
