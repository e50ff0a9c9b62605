/*
 * Plays whole runs of the three survival modes in the main scene, with every test repeated for
 * each entry of kModes. StartRun brings the mode up, removes the spawners of hopping heads and
 * records the starting cash and time; a test then calls StartGamePlay, because attackers come only
 * after that first touch. Kills and Sent are the common measure: the tests compare them with the
 * spawners' timetable, with the payout and with themselves while the game is paused or frozen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/ui/UIText.h"
#include "fighters/PlayerDirection.h"
#include "match/Createrrain.h"
#include "match/ProgressionRules.h"
#include "match/MatchSceneFixture.h"
#include "match/SurvivalAttacker.h"
#include "match/SurvivalManager.h"
#include "engine/assets/Template.h"

namespace Tumblekin {
namespace {

using C = CustomConstants;
using M = CustomGameManager;

// Holds what differs between the modes: the menu action that starts one, the mode it must lead to,
// the names of its attackers and the stored counter that goes up by one per finished run.
struct SurvivalCase {
    const char* name;
    void (M::*entry)();
    Constants mode;
    const char* attackerPrefix;  // every attacker template of the mode's map starts with it
    const char* runCounterKey;
};

const SurvivalCase kModes[] = {
    {"SurvivalMode", &M::StartSurvival, Constants::SurvivalMode, "Zombie", "LevelCountSurvival"},
    {"SquidGame", &M::StartSurvivalSquidGame, Constants::SquidGame, "Guard", "LevelCountSurvivalSquidGame"},
    {"Sprunki", &M::StartSurvivalSprunki, Constants::Sprunki, "Sprunki", "LevelCountSurvivalSprunki"},
};

// GoogleTest finds this overload by argument lookup and prints the mode's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const SurvivalCase& mode, std::ostream* out) { *out << mode.name; }

// The real main scene in one of the three survival modes, every mode unlocked.
class SurvivalRun : public MatchScene, public ::testing::WithParamInterface<SurvivalCase> {
protected:
    void StartRun() {
        Store(StoreKeys::PlayerLevel, 10);
        Boot();
        StartMatch(GetParam().entry);
        ASSERT_EQ(Manager()->currentGameMode, GetParam().mode);
        ASSERT_NE(SurvivalManager::instance.Get(), nullptr) << "the survival map brings the kill counter";
        ASSERT_FALSE(Spawners().empty()) << "the survival map brings its attackers";
        // The hopping heads die on their first touch and are counted by their own tests
        // (SurvivalCourseTest); here only the armed fighters are followed.
        for (Createrrain* spawner : Spawners())
            if (spawner->bloc && spawner->bloc->name().find("ZombieHead") != std::string::npos)
                engine::Destroy(&spawner->gameObject());
        Frames(1);
        // Both baselines are read only once the map is up. The payout is checked against this
        // cash, and SpawnsBetween counts every spawner's ticks from this time.
        cashBefore_ = C::cash;
        mapStart_ = engine::Time::time();
    }
    static std::vector<Createrrain*> Spawners() { return engine::FindObjectsOfType<Createrrain>(); }
    // A beaten attacker can still be found until its body is cleared away, so it is filtered out
    // here; otherwise Sent would count it twice.
    static std::vector<SurvivalAttacker*> Standing() {
        std::vector<SurvivalAttacker*> standing;
        for (SurvivalAttacker* attacker : engine::FindObjectsOfType<SurvivalAttacker>())
            if (!attacker->beaten()) standing.push_back(attacker);
        return standing;
    }
    static int Kills() { return SurvivalManager::instance->deathCounter; }
    // Each attacker ever sent is either still standing or has been counted as a kill.
    static int Sent() { return static_cast<int>(Standing().size()) + Kills(); }
    // What the map's spawners send between two moments of game time: their clocks run from the
    // map's start, and steps that fall before the first touch send nobody.
    double SpawnsBetween(double from, double to) const {
        // A tick exactly at `from` is left out and one exactly at `to` is counted. For example,
        // with a map start of 0, a first tick at 5 and a fireTime of 10, the span from 20 to 60
        // holds 25, 35, 45 and 55, so four are due. fireTime must be above zero for the inner loop
        // to end.
        int due = 0;
        for (Createrrain* spawner : Spawners())
            for (double tick = mapStart_ + spawner->TimeDepartBloc; tick <= to; tick += spawner->fireTime)
                if (tick > from) ++due;
        return due;
    }
    // Only the player's fall ends a run, so the long waits need a player who cannot be beaten.
    static void KeepPlayerStanding() { Arena()->Player1->healthBar->Invincible = true; }
    static void Beat(SurvivalAttacker& attacker) {
        attacker.GetComponent<Player>()->healthBar->ReduceHp(5.0f);
    }

    int cashBefore_ = 0;
    double mapStart_ = 0.0;
};

TEST_P(SurvivalRun, AttackersAreRealSurvivalFightersOfTheMode) {
    StartRun();
    Manager()->StartGamePlay();
    KeepPlayerStanding();
    Seconds(25.0);
    const auto standing = Standing();
    ASSERT_GE(standing.size(), 2u);
    for (SurvivalAttacker* attacker : standing) {
        Player* fighter = attacker->GetComponent<Player>();
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(fighter->gameObject().name.rfind(GetParam().attackerPrefix, 0), 0u) << fighter->gameObject().name;
        EXPECT_FALSE(fighter->healthBar->SurvivalModeOff) << "a regular bar would end the run";
        EXPECT_EQ(fighter->AllRigidbodyColliders.size(), 11u);
        EXPECT_TRUE(fighter->playerDirection->AI);
        EXPECT_TRUE(fighter->playerDirection->PlayerOneOrTwo) << "attackers fight on the red side";
        // Counts the colliders that carry the weapon tag; a fighter may have several, but one is
        // enough.
        int armed = 0;
        for (engine::Collider2D* shape : fighter->GetComponentsInChildren<engine::Collider2D>())
            if (shape->gameObject().CompareTag("arme")) ++armed;
        EXPECT_GE(armed, 1) << fighter->gameObject().name << " has no weapon out";
    }
}

TEST_P(SurvivalRun, AttackersComeAtTheMapsPaceOnlyWhileTheGameRuns) {
    StartRun();
    Seconds(20.0);  // the first touch has not come yet
    EXPECT_EQ(Sent(), 0);

    Manager()->StartGamePlay();
    KeepPlayerStanding();
    // Ticks before the touch sent nobody, so the expected number starts from here and not from the
    // map's start.
    const double touch = engine::Time::time();
    Seconds(40.0);
    // Sent adds kills to those standing, so the number holds even if the player's blade beats some
    // attackers during the wait.
    const int later = Sent();
    // Sampling lands within a frame or two of the spawners' own ticks.
    EXPECT_NEAR(later, SpawnsBetween(touch, engine::Time::time()), 1.0);
    EXPECT_GE(later, 3) << "attackers must keep coming";

    // At scale zero frames still run but game time stands still, so the spawners' clocks must not
    // reach another tick. Setting the scale back to one must let them carry on.
    engine::Time::SetTimeScale(0.0f);
    Seconds(60.0);
    EXPECT_EQ(Sent(), later) << "a paused game sends nobody";
    engine::Time::SetTimeScale(1.0f);
    Seconds(30.0);
    EXPECT_GT(Sent(), later);
}

TEST_P(SurvivalRun, EveryBeatenAttackerCountsOnceAndTheRunGoesOn) {
    StartRun();
    Manager()->StartGamePlay();
    KeepPlayerStanding();
    Seconds(25.0);
    auto standing = Standing();
    ASSERT_GE(standing.size(), 2u);
    const int before = Kills();
    SurvivalAttacker* victim = standing[0];
    // Taken while the attacker exists, since a plain pointer could not tell later whether it has
    // been destroyed.
    engine::Handle<SurvivalAttacker> victimHandle = victim;
    Beat(*victim);
    engine::Runtime::Get().FixedStep();
    victim->GetComponent<Player>()->healthBar->HandleGameOver();  // a defeat zone reporting it again
    Frames(3);
    EXPECT_EQ(Kills(), before + 1);
    // Expects a leading zero below ten: 7 kills read "07" and 12 read "12".
    EXPECT_EQ(SurvivalManager::instance->DeathCounter->text, (Kills() < 10 ? "0" : "") + std::to_string(Kills()));
    ASSERT_TRUE(victimHandle);
    for (engine::Collider2D* shape : victim->GetComponentsInChildren<engine::Collider2D>(true))
        EXPECT_FALSE(shape->enabled()) << shape->gameObject().name << " can still hurt or be hit";

    Beat(*standing[1]);
    Frames(3);  // soon, before the player's own blade can beat another attacker
    EXPECT_EQ(Kills(), before + 2);
    Seconds(1.0);
    EXPECT_FALSE(Manager()->isGameOver) << "only the player's fall ends a run";
    EXPECT_FALSE(Shown(Manager()->Survival));
    // The delay is read from the victim before the time passes. Afterwards only the handle may be
    // used, as the attacker should be gone.
    Seconds(victim->corpseSeconds + 1.0f);
    EXPECT_FALSE(victimHandle) << "beaten attackers are cleared away";
}

TEST_P(SurvivalRun, ThePlayersFallPaysPerKillShowsTheResultAndFreezesTheGame) {
    StartRun();
    Manager()->StartGamePlay();
    KeepPlayerStanding();
    Seconds(30.0);
    // Standing returns its own list, so beating attackers does not disturb the loop.
    for (SurvivalAttacker* attacker : Standing()) Beat(*attacker);
    Frames(3);
    const int kills = Kills();
    ASSERT_GE(kills, 3);
    // A counter that was never stored reads as 1, so the first finished run has to leave 2.
    const int runCounter = engine::Prefs::GetInt(GetParam().runCounterKey, 1);
    // The payout changes both level and experience, so they are copied first and the expected
    // result is worked out from the copies.
    const float expBefore = C::currentExp;
    const int levelBefore = C::playerLevel;

    // Lifts the protection from KeepPlayerStanding so that the defeat can go through.
    Arena()->Player1->healthBar->Invincible = false;
    DefeatPlayer();
    EXPECT_TRUE(Manager()->isGameOver);
    // Each kill pays 5 cash and 1 experience: three kills give 15 and 3. The cash must have
    // changed both in memory and in the stored preferences.
    EXPECT_EQ(C::cash, cashBefore_ + kills * 5);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::Cash), cashBefore_ + kills * 5);
    const auto gained = ProgressionRules::GainExp(levelBefore, expBefore, kills * 1);
    EXPECT_EQ(C::playerLevel, gained.level);
    EXPECT_NEAR(C::currentExp, gained.exp, 1e-5f);
    EXPECT_EQ(Manager()->SurvivalCash->text, "+" + std::to_string(kills * 5));
    EXPECT_EQ(Manager()->SurvivalExperience->text, "+" + std::to_string(kills));
    EXPECT_EQ(Manager()->Kills->text, std::to_string(kills));
    EXPECT_EQ(engine::Prefs::GetInt(GetParam().runCounterKey), runCounter + 1);
    EXPECT_EQ(C::levelCount, 1) << "a run is not a ladder level";

    // The result comes about one second after the fall: still hidden at 0.9 s, visible by 1.1 s,
    // and by then the game is frozen.
    Seconds(0.9);
    EXPECT_FALSE(Shown(Manager()->Survival));
    Seconds(0.2);
    EXPECT_TRUE(Shown(Manager()->Survival));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(SurvivalManager::instance->DeathCounter->gameObject().ParentObject()->activeSelf());

    // Seconds goes on stepping frames while the game is frozen, so a spawner, a late kill or a
    // second payout would show up in the three checks after the wait.
    const int sent = Sent();
    Seconds(30.0);
    EXPECT_EQ(Sent(), sent) << "the frozen result sends nobody";
    EXPECT_EQ(Kills(), kills);
    EXPECT_EQ(C::cash, cashBefore_ + kills * 5) << "paid once";
}

// The last argument names each instance after its mode. GoogleTest accepts only unique names made
// of letters, digits and underscores here, which a new entry in kModes has to respect.
INSTANTIATE_TEST_SUITE_P(AllModes, SurvivalRun, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tumblekin
