/*
 * Plays matches in the real main scene and checks what their end leaves behind: coins, experience,
 * ladder counters, stored values, panels and the passage to the next level. Values a test needs in
 * the store go in before the scene boots; then a mode button is pressed and the match is ended
 * through the health bars or passed over by a skip. Results are read from the running counters,
 * the preferences and the manager's widgets. Timed steps are checked just before and just after
 * their moment, with the scene load count showing whether a new arena was set up.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "match/MatchSceneFixture.h"
#include "match/SurvivalManager.h"
#include "services/VelmoAnalysisManager.h"

namespace Tumblekin {
namespace {

using C = CustomConstants;
using M = CustomGameManager;

class MatchOutcome : public MatchScene {};

// A save edited to the top of every counter: a win must not wrap coins, level or ladder into
// negative numbers on disk.
TEST_F(MatchOutcome, AWinOnCountersAtTheTopKeepsThemAtTheTop) {
    constexpr int kTop = std::numeric_limits<int32_t>::max();
    for (auto key : {StoreKeys::Cash, StoreKeys::PlayerLevel, StoreKeys::LevelCount, StoreKeys::LevelCount2P,
                     StoreKeys::MapSequence})
        Store(key, kTop);
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    DefeatAllEnemies();
    ASSERT_TRUE(Manager()->isGameOver);
    // Read back from the store, where a wrapped value would be kept: 25 coins on top of the
    // maximum must still give the maximum.
    for (auto key : {StoreKeys::Cash, StoreKeys::PlayerLevel, StoreKeys::LevelCount, StoreKeys::LevelCount2P})
        EXPECT_EQ(engine::Prefs::GetInt(key), kTop) << key;
    EXPECT_EQ(C::cash, kTop);
}

// A duel win pays 25 coins and 7 experience; a fresh store starts with 50 coins at level 1, so
// cash ends at 75.
TEST_F(MatchOutcome, ADuelWinPaysAdvancesTheLadderAndStoresIt) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    DefeatAllEnemies();

    EXPECT_TRUE(Manager()->isGameOver);
    EXPECT_EQ(C::cash, 75);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::Cash), 75);
    EXPECT_EQ(C::playerLevel, 2);  // 7 points at level 1 are more than a whole bar
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::PlayerLevel), 2);
    // e^(7 x 0.1 / 1) - 1 is 1.01375 bars: one whole bar becomes level 2 and the remaining 0.01375
    // is kept.
    EXPECT_NEAR(engine::Prefs::GetFloat(StoreKeys::CurrentEXP), 0.01375f, 1e-4f);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::LevelCount2P), 2);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::LevelCount), 2);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::WeaponEnemy), 1);  // a first run's 0 becomes 1
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::MapSequence), 2);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::SpecailSkin), 1);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::OpenAdShown), 1);
    EXPECT_EQ(Manager()->gameOverWinCash->text, "+25");
    EXPECT_EQ(Manager()->gameOverWinXpPoints->text, "+7");
    EXPECT_TRUE(Shown(Manager()->YouWinImg));
    EXPECT_FALSE(Shown(Manager()->pause));
    EXPECT_FALSE(Shown(Manager()->joystick));
}

TEST_F(MatchOutcome, AWinShowsThePanelAfterOneSecondAndSetsUpTheNextLevelAfterThree) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    // Taken before the match ends: the next level arrives as a scene load, so a higher count
    // proves that it was set up.
    const int loads = engine::Runtime::Get().SceneLoadCount();
    DefeatAllEnemies();

    // 0.9 s and then 1.1 s lie either side of the one-second mark; a further 2.0 s makes 3.1 s,
    // just past the third second.
    Seconds(0.9);
    EXPECT_FALSE(Shown(Manager()->win));
    Seconds(0.2);
    EXPECT_TRUE(Shown(Manager()->win));
    EXPECT_EQ(engine::Runtime::Get().SceneLoadCount(), loads);
    Seconds(2.0);
    WaitForArena(loads);
    EXPECT_GT(engine::Runtime::Get().SceneLoadCount(), loads);
    EXPECT_FALSE(Manager()->isGameOver);
    EXPECT_FALSE(Manager()->gameStarted);
    EXPECT_FALSE(Shown(Manager()->win));
    ASSERT_NE(Arena(), nullptr);
    EXPECT_TRUE(Arena()->Player1);
    EXPECT_EQ(C::levelCount2P, 2);  // the next level, as stored
}

TEST_F(MatchOutcome, ALossPaysTheConsolationAndReplaysWithoutThePanel) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    const int loads = engine::Runtime::Get().SceneLoadCount();
    DefeatPlayer();

    // 50 starting coins plus 5 for the loss; one point at level 1 fills e^0.1 - 1 = 0.10517 of the
    // bar.
    EXPECT_EQ(C::cash, 55);
    EXPECT_NEAR(C::currentExp, 0.10517f, 1e-4f);
    EXPECT_EQ(C::levelCount2P, 1);
    // The second argument is returned for a key never written, so these two checks hold whether
    // the loss stored nothing or stored the unchanged value.
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::MapSequence, 1), 1);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::SpecailSkin, 0), 0);
    EXPECT_EQ(Manager()->gameOverLoseCash->text, "+5");
    EXPECT_EQ(Manager()->gameOverLoseXpPoints->text, "+1");
    EXPECT_TRUE(Shown(Manager()->YouLoseImg));

    // A loss moves on after two seconds, not three: no load yet at 1.9 s, but one around 2.1 s.
    Seconds(1.9);
    EXPECT_EQ(engine::Runtime::Get().SceneLoadCount(), loads);
    Seconds(0.2);
    WaitForArena(loads);
    EXPECT_GT(engine::Runtime::Get().SceneLoadCount(), loads);
    EXPECT_FALSE(Shown(Manager()->lose));
    EXPECT_EQ(Manager()->currentGameMode, Constants::TwoPlayerMode);
    EXPECT_TRUE(Arena()->Player1);
}

TEST_F(MatchOutcome, GameSpeedZeroHoldsThePassageToTheNextLevel) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    const int loads = engine::Runtime::Get().SceneLoadCount();
    DefeatPlayer();
    engine::Time::SetTimeScale(0.0f);
    // Five times the wait after a loss: if that wait ran on real time, the scene would have loaded
    // by now.
    Seconds(10.0);
    EXPECT_EQ(engine::Runtime::Get().SceneLoadCount(), loads);
    engine::Time::SetTimeScale(1.0f);
    Seconds(2.2);
    EXPECT_GT(engine::Runtime::Get().SceneLoadCount(), loads);
}

TEST_F(MatchOutcome, ASurvivalRunPaysPerKillAndFreezesOnTheResultPanel) {
    Store(StoreKeys::PlayerLevel, 6);
    Boot();
    StartMatch(&M::StartSurvival);
    Manager()->StartGamePlay();
    SurvivalManager* survival = SurvivalManager::instance.Get();
    ASSERT_NE(survival, nullptr) << "the survival map brings the kill counter";
    // Kills are reported straight to the counter; at 5 coins and 1 experience each, three of them
    // bring +15 and +3.
    for (int i = 0; i < 3; ++i) survival->OnEnemyDeath();
    EXPECT_EQ(survival->DeathCounter->text, "03");
    DefeatPlayer();

    EXPECT_EQ(C::cash, 65);
    // Survival advances its own ladder although the run ends in a defeat, and leaves levelCount at
    // 1.
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::LevelCountSurvival), 2);
    EXPECT_EQ(C::levelCount, 1);
    EXPECT_EQ(Manager()->SurvivalCash->text, "+15");
    EXPECT_EQ(Manager()->SurvivalExperience->text, "+3");
    EXPECT_EQ(Manager()->Kills->text, "3");
    EXPECT_FALSE(Shown(Manager()->YouLoseImg));

    Seconds(1.1);
    EXPECT_TRUE(Shown(Manager()->Survival));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(survival->DeathCounter->gameObject().ParentObject()->activeSelf());
}

TEST_F(MatchOutcome, BossWinsAndDuelBossLevelsRotateTheirBosses) {
    Store(StoreKeys::PlayerLevel, 7);
    Store(StoreKeys::BossCount, 4);  // the last of the scene's four bosses
    Boot();
    StartMatch(&M::StartBossMode);
    Manager()->StartGamePlay();
    // Read once the match is running, so the check below measures the win alone.
    const int prop = C::BossLevelProp;
    DefeatAllEnemies();
    // Boss 4 wraps round to 1, not to 0.
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::BossCount), 1);
    EXPECT_EQ(C::BossLevelProp, prop + 1);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::LevelCountBoss), 2);
    EXPECT_EQ(C::cash, 150);
}

TEST_F(MatchOutcome, WinningTheFifthDuelMovesTheDuelBossOn) {
    Store(StoreKeys::LevelCount2P, 5);
    Store(StoreKeys::BossCountTwoPlayer, 2);
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    const int prop = C::BossPropTwoPlayer;
    DefeatAllEnemies();
    // One win moves both the duel ladder, from 5 to 6, and the duel boss, from 2 to 3.
    EXPECT_EQ(C::levelCount2P, 6);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::BossCountTwoPlayer), 3);
    EXPECT_EQ(C::BossPropTwoPlayer, prop + 1);
}

TEST_F(MatchOutcome, EveryWinTogglesTheSkinnedOpponent) {
    Boot();
    // The flag starts at 0 and flips on each win, so three wins in a row read 1, 0, 1.
    for (int expected : {1, 0, 1}) {
        StartMatch(&M::StartGameTwoPlayers);
        Manager()->StartGamePlay();
        DefeatAllEnemies();
        EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::SpecailSkin), expected);
        const int loads = engine::Runtime::Get().SceneLoadCount();
        // Lets the three-second passage after a win finish before the loop presses the mode button
        // again; a load still pending could otherwise land in the next match.
        Seconds(3.1);
        WaitForArena(loads);
    }
}

TEST_F(MatchOutcome, AChosenMapStaysAfterAWin) {
    Store(StoreKeys::CurrentMap, 2);
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    DefeatAllEnemies();
    // Without a chosen map a duel win moves the sequence to 2; the stored CurrentMap holds it at
    // 1.
    EXPECT_EQ(C::mapSequence, 1);
}

TEST_F(MatchOutcome, AnInterstitialIsConsideredFromTheThirdLevelOn) {
    Store(StoreKeys::LevelCount, 3);
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    // Capturing starts only now, so advert lines logged during start-up or play cannot satisfy the
    // checks.
    engine::LogCapture log;
    DefeatPlayer();
    Seconds(1.9);
    EXPECT_FALSE(log.Contains("Showing Interstitial AD"));
    Seconds(0.2);
    EXPECT_TRUE(log.Contains("Showing Interstitial AD"));
}

TEST_F(MatchOutcome, ASkipAdvancesTheLadderWithoutPayAndKeepsTheCountersInMemory) {
    Store(StoreKeys::PlayerLevel, 3);
    Store(StoreKeys::CurrentMap, 1);
    Store(StoreKeys::LevelCount3P, 4);
    Boot();
    StartMatch(&M::StartGameThreePlayers);
    Manager()->StartGamePlay();
    Manager()->OnAdWatchedSkipLevel();
    EXPECT_EQ(C::levelCount3P, 5);
    // The counter went from 4 to 5 in memory only; unlike after a win, the stored value stays as
    // it was.
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::LevelCount3P), 4);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::MapSequence), 2);  // even with a chosen map
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::WeaponEnemy), 1);
    EXPECT_EQ(C::cash, 50);
    EXPECT_EQ(C::levelCount, 1);
    EXPECT_TRUE(Manager()->skipLevel->interactable);
}

TEST_F(MatchOutcome, ASkipRequestReenablesItsButtonAfterTwoSeconds) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    Manager()->OnClickWatchAdSkipLevel();
    EXPECT_FALSE(Manager()->skipLevel->interactable);
    Seconds(2.1);
    // Rewarded adverts are allowed (no remote list says otherwise): the button comes back after 2 s.
    EXPECT_TRUE(Manager()->skipLevel->interactable);
}

TEST_F(MatchOutcome, TheDeveloperWeaponJumpTakesOnlyAWeaponNumber) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    // One past the highest number, below zero, not a number, empty, and a digit with a letter
    // behind it, which a parser reading only leading digits would take as 7.
    for (const char* bad : {"32", "-1", "abc", "", "7x"}) {
        const int loads = engine::Runtime::Get().SceneLoadCount();
        Manager()->OnTestingWeapon(bad);
        Frames(2);
        EXPECT_EQ(engine::Runtime::Get().SceneLoadCount(), loads) << '"' << bad << '"';
        // No match has ended yet, so the key could exist only if the refused text had been stored.
        EXPECT_FALSE(engine::Prefs::HasKey(StoreKeys::WeaponEnemy)) << '"' << bad << '"';
    }
    const int loads = engine::Runtime::Get().SceneLoadCount();
    Manager()->OnTestingWeapon("31");
    WaitForArena(loads);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::WeaponEnemy), 31);
    EXPECT_EQ(Arena()->WeaponGivenTo(Arena()->activeStickmanEnemies.at(0).Get()), 31);
}

TEST_F(MatchOutcome, SkipWithRewardedAdvertsSwitchedOffRemotelyStaysDisabled) {
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    // The remote list as the remote settings deliver it: entry 1 forbids rewarded adverts.
    auto* remote = engine::CreateGameObject("Remote")->AddComponent<VelmoAnalysisManager>();
    // The other entries stay true, so entry 1 alone decides the result.
    remote->remote_Data.resize(5);
    for (auto& entry : remote->remote_Data) entry.DefaultValue_Boolean = true;
    remote->remote_Data[1].DefaultValue_Boolean = false;
    VelmoAnalysisManager::Instance = remote;

    Manager()->OnClickWatchAdSkipLevel();
    // Well past the two seconds after which the button comes back when adverts are allowed.
    Seconds(5.0);
    EXPECT_FALSE(Manager()->skipLevel->interactable);
}

}  // namespace
}  // namespace Tumblekin
