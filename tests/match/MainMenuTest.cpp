/*
 * Takes the game scene from the main menu into a match and back, checking what the game manager
 * stores, shows and refuses on the way. Saved values go in through Store before Boot, so that the
 * scene starts up with them. A mode's entry then brings up an arena with frozen fighters, and
 * StartGamePlay releases them. The arena is rebuilt on a scene change, so tests ask for it afresh
 * instead of holding on to it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "match/MatchSceneFixture.h"

namespace Tumblekin {
namespace {

using C = CustomConstants;
using M = CustomGameManager;

class MainMenu : public MatchScene {};

// Reads the lock from the button's second child, so the order of the children in the scene
// matters. It tells what the player sees, not whether the mode's entry would refuse.
bool Locked(const engine::Handle<engine::UIImage>& button) {
    return button->gameObject().ChildObject(1)->activeSelf();
}

TEST_F(MainMenu, FirstStartWithAnEmptyStore) {
    Boot();
    M* m = Manager();
    EXPECT_EQ(m->currentGameMode, Constants::MainMenu);
    EXPECT_EQ(C::cash, 50);
    EXPECT_EQ(C::playerLevel, 1);
    EXPECT_EQ(m->playerLevelText->text, "1");
    EXPECT_EQ(m->playerEXPFill->fillAmount, 0.0f);
    EXPECT_TRUE(Shown(m->TutFinger));
    EXPECT_TRUE(Shown(m->mainMenu));
    EXPECT_TRUE(Shown(m->header));
    EXPECT_FALSE(Shown(m->joystick));
    EXPECT_FALSE(Shown(m->pause));
    EXPECT_FALSE(Shown(m->Mark));
    EXPECT_TRUE(m->randomMap->activeSelf());
    // At level 1 all six are locked; the duel is not among them. The labels checked afterwards
    // carry unlock levels, 3 for three players and 9 for Sprunki.
    for (auto* button : {&m->threePlayersMode, &m->fourPlayersMode, &m->bossMode, &m->survivalMode,
                         &m->survivalModeSquidGame, &m->survivalModeSprunki})
        EXPECT_TRUE(Locked(*button)) << (*button)->gameObject().name;
    EXPECT_EQ(m->threePlayersModeTxt->text, "3");
    EXPECT_EQ(m->survivalModeTxtSprunki->text, "9");
    ASSERT_NE(Arena(), nullptr);
    EXPECT_TRUE(Arena()->activeMap) << "the chosen map stands behind the menu";
}

TEST_F(MainMenu, TheTutorialHandStaysAwayOnceAMatchWasStarted) {
    // Starting a mode writes this same key, so a stored 1 stands for a player who has already been
    // in a match.
    Store(StoreKeys::OpenAdOnStart, 1);
    Boot();
    EXPECT_FALSE(Shown(Manager()->TutFinger));
}

// vsEnemies is the count the mode stores, enemiesInArena the count actually standing there. They
// differ for the boss, who is present while the stored count is 0.
struct ModeCase {
    const char* name;
    void (M::*entry)();
    Constants mode;
    int vsEnemies;
    bool survival;
    bool boss;
    int aiLevel;
    bool skipShown;
    int enemiesInArena;
};

class ModeEntry : public MainMenu, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeEntry, StoresTheMatchParametersAndBuildsTheFrozenArena) {
    const ModeCase& c = GetParam();
    // Level 9 reaches the highest unlock level, so no entry is turned away.
    Store(StoreKeys::PlayerLevel, 9);
    Boot();
    StartMatch(c.entry);
    EXPECT_EQ(Manager()->currentGameMode, c.mode);
    EXPECT_EQ(C::VSEnemies, c.vsEnemies);
    EXPECT_EQ(C::survivalMode, c.survival);
    EXPECT_EQ(C::IsBossLevel, c.boss);
    EXPECT_EQ(C::AILevel, c.aiLevel);
    EXPECT_EQ(Manager()->skipLevel->gameObject().activeSelf(), c.skipShown);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::OpenAdOnStart), 1);
    ASSERT_NE(Arena(), nullptr);
    ASSERT_TRUE(Arena()->Player1);
    EXPECT_EQ(static_cast<int>(Arena()->activeStickmanEnemies.size()), c.enemiesInArena);
    EXPECT_TRUE(Arena()->activeMap);
    EXPECT_EQ(Arena()->Player1->Head->bodyType, engine::BodyType::Static) << "fighters wait frozen";
    EXPECT_TRUE(Shown(Manager()->joystick));
    EXPECT_TRUE(Shown(Manager()->home));
    EXPECT_FALSE(Shown(Manager()->loadingScreen));
    EXPECT_FALSE(Shown(Manager()->mainMenu));
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, ModeEntry,
    ::testing::Values(ModeCase{"Duel", &M::StartGameTwoPlayers, Constants::TwoPlayerMode, 1, false, false, 1, true, 1},
                      ModeCase{"Three", &M::StartGameThreePlayers, Constants::ThreePlayerMode, 2, false, false, 1, true, 2},
                      ModeCase{"Four", &M::StartGameFourPlayers, Constants::FourPlayerMode, 3, false, false, 1, true, 3},
                      ModeCase{"Boss", &M::StartBossMode, Constants::BossMode, 0, false, true, 2, false, 1},
                      ModeCase{"Survival", &M::StartSurvival, Constants::SurvivalMode, 0, true, false, 1, false, 0},
                      ModeCase{"Squid", &M::StartSurvivalSquidGame, Constants::SquidGame, 0, true, false, 1, false, 0},
                      ModeCase{"Sprunki", &M::StartSurvivalSprunki, Constants::Sprunki, 0, true, false, 1, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct LockCase {
    void (M::*entry)();
    engine::Handle<engine::UIImage> M::*button;
    int unlockLevel;
};

TEST_F(MainMenu, ALockedModeOnlyVibratesAndShakesItsButton) {
    const LockCase cases[] = {{&M::StartGameThreePlayers, &M::threePlayersMode, 3},
                              {&M::StartGameFourPlayers, &M::fourPlayersMode, 5},
                              {&M::StartBossMode, &M::bossMode, 7},
                              {&M::StartSurvival, &M::survivalMode, 6},
                              {&M::StartSurvivalSquidGame, &M::survivalModeSquidGame, 8},
                              {&M::StartSurvivalSprunki, &M::survivalModeSprunki, 9}};
    // Level 2 is one below the lowest lock, three players at 3, so all six entries are refused.
    Store(StoreKeys::PlayerLevel, 2);
    Boot();
    for (const LockCase& c : cases) {
        engine::Haptics::ClearRequests();
        auto* rect = ((*Manager()).*(c.button))->GetComponent<engine::RectTransform>();
        const engine::Vec2 rest = rect->anchoredPosition;
        const int loads = engine::Runtime::Get().SceneLoadCount();
        ((*Manager()).*(c.entry))();
        EXPECT_EQ(engine::Haptics::Requests().size(), 1u);
        // No frame has run since the call, so the entry itself must already have moved the button.
        // Twelve frames later the position has to match exactly, or repeated taps would let the
        // button wander.
        EXPECT_NE(rect->anchoredPosition, rest) << "the button shakes";
        Frames(12);
        EXPECT_EQ(rect->anchoredPosition, rest) << "and comes back to rest";
        EXPECT_EQ(engine::Runtime::Get().SceneLoadCount(), loads) << "no match starts";
        EXPECT_TRUE(Shown(Manager()->mainMenu));
    }
}

TEST_F(MainMenu, TheNewModeMarkerShowsOncePerMode) {
    // Level 3 is just enough for three players, while four players need 5. The flag saved per mode
    // keeps the marker from coming back when the menu opens again. Raising the level to 5 reaches
    // a mode whose flag is still 0, so the marker returns.
    Store(StoreKeys::PlayerLevel, 3);
    Boot();
    EXPECT_TRUE(Shown(Manager()->Mark));
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::Unlocked3PlayerMode), 1);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::Unlocked4PlayerMode, 0), 0);
    EXPECT_FALSE(Locked(Manager()->threePlayersMode));
    EXPECT_TRUE(Locked(Manager()->fourPlayersMode));
    Manager()->Mark->SetActive(false);
    Manager()->ShowMainMenu();
    EXPECT_FALSE(Shown(Manager()->Mark)) << "already announced";
    C::playerLevel = 5;
    Manager()->CheckAvailableModes();
    EXPECT_TRUE(Shown(Manager()->Mark)) << "the next mode is announced too";
}

TEST_F(MainMenu, ChangeLevelWrapsAroundTheModesMapList) {
    Boot();
    // With 3 maps, a step of -1 from index 0 would lead to 2, and +1 from there back to 0. Index 0
    // is the choice at which the randomMap object shows.
    const int n = static_cast<int>(Arena()->Map.size());
    ASSERT_GE(n, 3);
    Manager()->ChangeLevel(-1);
    EXPECT_EQ(C::mapSelected, n - 1);
    EXPECT_FALSE(Manager()->randomMap->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::CurrentMap), n - 1);
    Manager()->ChangeLevel(1);
    EXPECT_EQ(C::mapSelected, 0);
    EXPECT_TRUE(Manager()->randomMap->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::CurrentMap), 0);
}

TEST_F(MainMenu, ChangeLevelPutsAnExhaustedSequenceBackToTheStart) {
    Store(StoreKeys::MapSequence, 9);
    Boot();
    // The two steps cancel out and leave the map selection where it was, yet the sequence goes
    // from 9 to 1, both in memory and in the store. Its start is 1, not 0.
    Manager()->ChangeLevel(1);
    Manager()->ChangeLevel(-1);
    EXPECT_EQ(C::mapSequence, 1);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::MapSequence), 1);
}

TEST_F(MainMenu, PauseAndResume) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    Manager()->OnClickPause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::AudioSystem::MasterVolume(), 0.0f);
    EXPECT_TRUE(Shown(Manager()->resume));
    EXPECT_FALSE(Shown(Manager()->pause));
    EXPECT_FALSE(Shown(Manager()->joystick));
    Manager()->OnClickResume();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::AudioSystem::MasterVolume(), 1.0f);
    EXPECT_TRUE(Shown(Manager()->pause));
    EXPECT_TRUE(Shown(Manager()->joystick));
}

TEST_F(MainMenu, TheHomeDialogsNoKeepsAPauseAndResumesPlay) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    Manager()->MainMenuDialog();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Manager()->OnClickNo();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown(Manager()->DialogReturnToMain));

    // The dialog stops time by itself, so No has to tell whether a pause was there before.
    // Otherwise closing the dialog would set a paused match running again.
    Manager()->OnClickPause();
    Manager()->MainMenuDialog();
    Manager()->OnClickNo();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the pause stays";
}

TEST_F(MainMenu, TheHomeDialogsYesReturnsToTheMenu) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    Manager()->MainMenuDialog();
    // Yes is chosen while time stands at 0. The scale must be 1 again once the menu is up, or
    // whatever moves there in game time would stand still.
    Manager()->OnClickYes();
    Frames(3);
    EXPECT_EQ(Manager()->currentGameMode, Constants::MainMenu);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown(Manager()->mainMenu));
    EXPECT_FALSE(Shown(Manager()->DialogReturnToMain));
    ASSERT_NE(Arena(), nullptr);
    EXPECT_FALSE(Arena()->Player1);
    EXPECT_TRUE(Arena()->activeMap) << "the rebuilt arena shows the menu's map again";
}

TEST_F(MainMenu, TheFirstTouchReleasesTheFighters) {
    Store(StoreKeys::PlayerLevel, 5);
    Boot();
    StartMatch(&M::StartGameFourPlayers);
    Manager()->StartGamePlay();
    EXPECT_TRUE(Manager()->gameStarted);
    EXPECT_EQ(Arena()->Player1->Head->bodyType, engine::BodyType::Dynamic);
    for (auto& enemy : Arena()->activeStickmanEnemies) EXPECT_EQ(enemy->Head->bodyType, engine::BodyType::Dynamic);
    // The labels remain in the list with empty text, and the icons remain with the released alpha.
    for (auto& label : Arena()->playerCountTexts) EXPECT_EQ(label->text, "");
    for (auto& icon : Arena()->playerArrowIcons) EXPECT_FLOAT_EQ(icon->color.a, GameBegin::kReleasedIconAlpha);
    EXPECT_FALSE(Shown(Manager()->header));
    EXPECT_TRUE(Shown(Manager()->pause));
    EXPECT_FALSE(Shown(Manager()->FightImage));
}

TEST_F(MainMenu, TheExperienceBarBouncesAndFillsToTheNewExperience) {
    Boot();
    engine::Transform* bar = Manager()->playerEXPFill->transform().parent();
    Manager()->GainExp(1);
    // The bar rests at a scale of 0.56691, not 1, so 0.6 already means it has grown. A quarter of
    // a second falls within the bounce, and by 0.95 s scale and fill have settled. currentExp is
    // compared as it is, since it is a fraction just like fillAmount.
    Seconds(0.25);
    EXPECT_GT(bar->localScale().x, 0.6f) << "the bar swells first";
    EXPECT_GT(Manager()->playerEXPFill->fillAmount, 0.0f);
    Seconds(0.7);
    EXPECT_NEAR(bar->localScale().x, 0.56691f, 1e-4f);
    EXPECT_NEAR(Manager()->playerEXPFill->fillAmount, C::currentExp, 1e-5f);
}

TEST_F(MainMenu, ABarThatLandsExactlyOnZeroRunsFullThenEmpties) {
    Boot();
    // Zero is what remains when a gain exactly completes a level. The fill therefore runs up to
    // nearly full by 0.5 s and is back at exactly 0 by 1.05 s, instead of staying empty.
    C::currentExp = 0.0f;
    Manager()->UpdatePlayerLevel();
    Seconds(0.5);
    EXPECT_GT(Manager()->playerEXPFill->fillAmount, 0.9f);
    Seconds(0.55);
    EXPECT_EQ(Manager()->playerEXPFill->fillAmount, 0.0f);
}

// Every reload brings a copy of the manager and its interface; only the kept one may be seen.
TEST_F(MainMenu, AReloadedSceneNeverShowsASecondInterface) {
    Boot();
    // The entry is called directly so that the test can look at each of the next four frames while
    // the scene reloads. A count of 0 fails just as 2 does, so the interface may not blink out
    // either.
    Manager()->StartGameTwoPlayers();
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        int shown = 0;
        for (auto* manager : engine::FindObjectsOfType<CustomGameManager>()) shown += manager->isActiveAndEnabled() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "frame " << i;
    }
}

}  // namespace
}  // namespace Tumblekin
