/*
 * Starts matches from chosen saved values and checks what then stands in the arena: the opponents
 * and their weapons, labels, colours and bars, the camera's targets and the map. A scene test
 * writes its values with Store first, then calls Boot, then enters a mode through a pointer to a
 * CustomGameManager method and reads the outcome from Arena(). Saved values that are out of range
 * get a parameterised test of their own, which also reads the log. The MapChoice tests need no
 * scene and call the index arithmetic of GameBegin directly.
 */
#include <gtest/gtest.h>

#include "engine/render/TextRenderer.h"
#include "match/MatchSceneFixture.h"

namespace Tumblekin {
namespace {

using C = CustomConstants;
using M = CustomGameManager;

// Labels and Weapons turn the opponents into plain vectors in the order of activeStickmanEnemies,
// so one comparison checks number, order and value together.
class ArenaSetup : public MatchScene {
protected:
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (auto& enemy : Arena()->activeStickmanEnemies) labels.push_back(enemy->playerCountDisplay->text);
        return labels;
    }
    std::vector<int> Weapons() const {
        std::vector<int> weapons;
        for (auto& enemy : Arena()->activeStickmanEnemies) weapons.push_back(Arena()->WeaponGivenTo(enemy.Get()));
        return weapons;
    }
    // The name of the topmost object tells the kinds of opponent apart: "Enemy" is the ordinary
    // one and "EnemySkins" the skinned one.
    static std::string RootName(const Player& fighter) { return fighter.transform().root()->gameObject().name; }
};

TEST_F(ArenaSetup, TheDuelOpponentIsTheOrdinaryEnemyWithTheRotatedWeapon) {
    Store(StoreKeys::WeaponEnemy, 12);
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    // An ASSERT, because the lines below read element 0, which an empty list does not have.
    ASSERT_EQ(Arena()->activeStickmanEnemies.size(), 1u);
    EXPECT_EQ(RootName(*Arena()->activeStickmanEnemies[0]), "Enemy");
    EXPECT_EQ(Weapons(), std::vector<int>{12});
    EXPECT_EQ(Labels(), std::vector<std::string>{"2P"});
    EXPECT_EQ(Arena()->Player1->playerCountDisplay->text, "1P");
    // StartGamePlay has not been called, so the fight has not begun and the opponent's head is
    // still expected to be held as a static body.
    EXPECT_EQ(Arena()->activeStickmanEnemies[0]->Head->bodyType, engine::BodyType::Static);
    EXPECT_EQ(Arena()->mainCamera->targets.size(), 2u);
}

// Level 11 is no multiple of five, which keeps the boss of every fifth duel out of this case. No
// enemy weapon is stored, and the opponent is expected to get weapon 0.
TEST_F(ArenaSetup, SpecailSkinSendsTheSkinnedOpponent) {
    Store(StoreKeys::SpecailSkin, 1);
    Store(StoreKeys::LevelCount2P, 11);
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    ASSERT_EQ(Arena()->activeStickmanEnemies.size(), 1u);
    EXPECT_EQ(RootName(*Arena()->activeStickmanEnemies[0]), "EnemySkins");
    EXPECT_EQ(Weapons(), std::vector<int>{0});
}

// Level 10 is a fifth duel, and the stored boss count 2 selects Enemies[2].
TEST_F(ArenaSetup, EveryFifthDuelIsFoughtAgainstTheSceneBossItself) {
    Store(StoreKeys::LevelCount2P, 10);
    Store(StoreKeys::BossCountTwoPlayer, 2);
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    ASSERT_EQ(Arena()->activeStickmanEnemies.size(), 1u);
    Player* boss = Arena()->activeStickmanEnemies[0].Get();
    // Compares addresses, not contents: a copy of the boss would have the same name and parts but
    // live at another address.
    EXPECT_EQ(&boss->gameObject(), Arena()->Enemies[2].Get()) << "not a copy";
    EXPECT_TRUE(boss->gameObject().activeSelf());
    EXPECT_EQ(Weapons(), std::vector<int>{-1}) << "the boss keeps its own weapon";
    EXPECT_EQ(Labels(), std::vector<std::string>{"2P"});
}

// Weapons count up from the stored one along the list of opponents: 30 for the first, 31 for the
// second. The next test shows the same 31 turned into 0 for the last of three.
TEST_F(ArenaSetup, TheThreeFighterBrawlPairsAnOrdinaryAndASkinnedEnemy) {
    Store(StoreKeys::PlayerLevel, 3);
    Store(StoreKeys::WeaponEnemy, 30);
    Boot();
    StartMatch(&M::StartGameThreePlayers);
    ASSERT_EQ(Arena()->activeStickmanEnemies.size(), 2u);
    EXPECT_EQ(RootName(*Arena()->activeStickmanEnemies[0]), "Enemy");
    EXPECT_EQ(RootName(*Arena()->activeStickmanEnemies[1]), "EnemySkins");
    EXPECT_EQ(Weapons(), (std::vector<int>{30, 31})) << "the skinned enemy's weapon is never capped";
    EXPECT_EQ(Labels(), (std::vector<std::string>{"2P", "3P"}));
}

// From the stored 29 the opponents would get 29, 30 and 31; the cap on the last one turns 31 into
// 0.
TEST_F(ArenaSetup, TheFourFighterBrawlCapsTheLastWeaponAndNarrowsTheBars) {
    Store(StoreKeys::PlayerLevel, 5);
    Store(StoreKeys::WeaponEnemy, 29);
    Boot();
    StartMatch(&M::StartGameFourPlayers);
    ASSERT_EQ(Arena()->activeStickmanEnemies.size(), 3u);
    EXPECT_EQ(Weapons(), (std::vector<int>{29, 30, 0}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"2P", "3P", "4P"}));
    EXPECT_EQ(Arena()->activeEnemies, 3);
    // The red bar's own x scale follows Hp, 0.3 for both, while the scale of its parent is a
    // separate value and is expected to be 10 for each opponent.
    for (auto& enemy : Arena()->activeStickmanEnemies) {
        barre* bar = enemy->healthBar.Get();
        EXPECT_FLOAT_EQ(bar->Hp, 0.3f);
        EXPECT_FLOAT_EQ(bar->RedBar->transform().localScale().x, 0.3f);
        EXPECT_FLOAT_EQ(bar->RedBar->transform().parent()->localScale().x, 10.0f);
    }
    // One camera target per fighter: the player and three opponents. The duel above expects two
    // for the same reason.
    EXPECT_EQ(Arena()->mainCamera->targets.size(), 4u);
}

// Boss count 3 selects Enemies[3]. The weapon goes from 5 to 6 in C::weaponR alone; the stored
// value must still read 5 after the match has started.
TEST_F(ArenaSetup, BossModeFightsTheRotatingBossAndMovesTheWeaponOnInMemory) {
    Store(StoreKeys::PlayerLevel, 7);
    Store(StoreKeys::BossCount, 3);
    Store(StoreKeys::WeaponEnemy, 5);
    Boot();
    StartMatch(&M::StartBossMode);
    ASSERT_EQ(Arena()->activeStickmanEnemies.size(), 1u);
    EXPECT_EQ(&Arena()->activeStickmanEnemies[0]->gameObject(), Arena()->Enemies[3].Get());
    EXPECT_EQ(C::weaponR, 6);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::WeaponEnemy), 5);
}

// The ordinary opponents are dressed in the opponents' colour of the moment, every body part of
// them; a won level picks a new one for the next opponents. The player's own colour stays.
TEST_F(ArenaSetup, OpponentsWearTheOpponentsColourAndAWinPicksANewOne) {
    Store(StoreKeys::PlayerLevel, 3);
    Boot();
    // Bodies that are null or carry no sprite are skipped, so a missing part shows as a list
    // shorter than the eleven colours expected below.
    auto bodyColours = [](const Player& fighter) {
        std::vector<engine::Color> colours;
        for (const auto& body : fighter.AllRigidBodies)
            if (auto* sprite = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr)
                colours.push_back(sprite->color);
        return colours;
    };
    // Comparing with eleven copies of one colour catches a part left in another colour as well as
    // a missing part. The player is checked each time too, since dressing the opponents must not
    // touch its colour.
    auto expectDressed = [&](const engine::Color& opponents, const std::string& where) {
        for (auto& enemy : Arena()->activeStickmanEnemies)
            EXPECT_EQ(bodyColours(*enemy), std::vector<engine::Color>(11, opponents)) << where << ": " << RootName(*enemy);
        EXPECT_EQ(bodyColours(*Arena()->Player1), std::vector<engine::Color>(11, C::skinColorPlayer)) << where;
    };
    // A copy taken before the match. The win changes C::skinColorEnemy, and a reference would end
    // up comparing the new colour with itself.
    const engine::Color firstColour = C::skinColorEnemy;
    StartMatch(&M::StartGameThreePlayers);
    ASSERT_EQ(Arena()->activeStickmanEnemies.size(), 2u);
    expectDressed(firstColour, "first brawl");

    Manager()->StartGamePlay();
    // Counted before the win, so that the wait and the check below refer to a scene load that came
    // after it and not to the arena already standing.
    const int loads = engine::Runtime::Get().SceneLoadCount();
    DefeatAllEnemies();
    Seconds(3.2);
    WaitForArena(loads);
    ASSERT_GT(engine::Runtime::Get().SceneLoadCount(), loads);
    EXPECT_NE(C::skinColorEnemy, firstColour);
    expectDressed(C::skinColorEnemy, "after a win");
}

// One bad saved value: the key it is stored under, the value, the mode that has to cope with it
// and the text the log must contain. The name becomes the last part of the test's name.
struct SavedIndexCase {
    const char* name;
    std::string_view key;
    int value;
    bool bossMode;
    const char* warning;
};

class SavedIndexOutOfRange : public ArenaSetup, public ::testing::WithParamInterface<SavedIndexCase> {};

// An edited save once left the match without a player fighter, a weapon or a boss, so it could
// never end. A valid choice stands in, and the log says which saved value was ignored.
TEST_P(SavedIndexOutOfRange, FallsBackToAValidChoiceWithAWarning) {
    const SavedIndexCase& c = GetParam();
    Store(c.key, c.value);
    Store(StoreKeys::PlayerLevel, 7);
    Boot();
    // The capture begins after Boot, so the warning has to come from starting the match.
    engine::LogCapture log;
    StartMatch(c.bossMode ? &M::StartBossMode : &M::StartGameTwoPlayers);
    ASSERT_NE(Arena()->Player1.Get(), nullptr) << "the player has a fighter";
    ASSERT_EQ(Arena()->activeStickmanEnemies.size(), 1u) << "there is an opponent to beat";
    if (c.bossMode) {
        EXPECT_EQ(&Arena()->activeStickmanEnemies[0]->gameObject(), Arena()->Enemies[1].Get());
    }
    EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
    DefeatAllEnemies();
    EXPECT_TRUE(Manager()->isGameOver) << "the match can be won";
}

// Each index is tried just below zero and at the largest 32-bit int. The latter also catches a
// range check that first adds one to the value, which would overflow.
INSTANTIATE_TEST_SUITE_P(
    Indices, SavedIndexOutOfRange,
    ::testing::Values(
        SavedIndexCase{"CharacterBelow", StoreKeys::PremiumSkinPlayer, -1, false, "the saved character -1"},
        SavedIndexCase{"CharacterAbove", StoreKeys::PremiumSkinPlayer, 2147483647, false, "the saved character 2147483647"},
        SavedIndexCase{"WeaponBelow", StoreKeys::WeaponPlayer, -1, false, "the saved weapon -1"},
        SavedIndexCase{"WeaponAbove", StoreKeys::WeaponPlayer, 2147483647, false, "the saved weapon 2147483647"},
        SavedIndexCase{"BossBelow", StoreKeys::BossCount, -1, true, "the saved boss -1"},
        SavedIndexCase{"BossAbove", StoreKeys::BossCount, 2147483647, true, "the saved boss 2147483647"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaSetup, AnExhaustedMapSequenceStartsOverAtTheFirstMap) {
    Store(StoreKeys::MapSequence, 99);  // past the end of the duel list
    Boot();
    StartMatch(&M::StartGameTwoPlayers);
    // Position 99 is replaced by the start of the list: DuelMeadow is built and the counter moves
    // on to 1, in memory and in the saved value alike.
    EXPECT_EQ(C::mapSequence, 1);
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::MapSequence), 1);
    EXPECT_EQ(Arena()->activeMap->name, "DuelMeadow");
}

// The five modes run one after another in the same booted game. Each expected name is different,
// so a map taken from another mode's list fails the comparison.
TEST_F(ArenaSetup, EachModeBuildsAMapFromItsOwnList) {
    Store(StoreKeys::PlayerLevel, 9);
    Store(StoreKeys::MapSequence, 2);
    Boot();
    const std::pair<void (M::*)(), const char*> cases[] = {{&M::StartGameTwoPlayers, "DuelDesert"},
                                                           {&M::StartGameThreePlayers, "BrawlDusk"},
                                                           {&M::StartGameFourPlayers, "CrowdSnow"},
                                                           {&M::StartBossMode, "BossDusk"},
                                                           {&M::StartSurvivalSquidGame, "SurvivalSquid"}};
    for (auto [entry, map] : cases) {
        StartMatch(entry);
        ASSERT_TRUE(Arena() && Arena()->activeMap) << map;
        EXPECT_EQ(Arena()->activeMap->name, map);
    }
}

// The chooser's index is picked on whichever list the menu showed (the duel's is the longest); the
// fault this guards: choosing the duel's last map left the brawls and the boss mode without ground.
TEST_F(ArenaSetup, AMapChosenOnAnyListBuildsAMapInEveryMode) {
    const std::pair<void (M::*)(), const char*> modes[] = {{&M::StartGameTwoPlayers, "TwoPlayerMode"},
                                                           {&M::StartGameThreePlayers, "ThreePlayerMode"},
                                                           {&M::StartGameFourPlayers, "FourPlayerMode"},
                                                           {&M::StartBossMode, "BossMode"}};
    for (int chosen = 0; chosen <= 4; ++chosen) {
        // gtest has already called SetUp once for this test. Calling it again for each choice,
        // with TearDown at the end of the round, keeps maps and saved values from carrying over.
        // TearDown therefore runs twice in a row after the last round and has to bear that.
        SetUp();
        Store(StoreKeys::PlayerLevel, 40);
        Store(StoreKeys::CurrentMap, chosen);
        Boot();
        for (auto [entry, mode] : modes) {
            StartMatch(entry);
            ASSERT_TRUE(Arena() && Arena()->activeMap) << mode << " with map " << chosen << " has no ground";
            EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::CurrentMap), chosen) << "the choice itself is kept";
        }
        TearDown();
    }
}

// Only index 0 takes turns: its runs go through map 0 and then the maps from index 3 on. With four
// maps runs 1, 2, 3 give 0, 3, 0; with five, run 3 gives 4; with three there is nothing to add and
// run 2 stays at 0. Index 1 or 2 is built as it is.
TEST(MapChoice, SurvivalRunsTakeTurnsOverTheSurvivalModesMaps) {
    struct Case { int index, length, run, built; };
    const Case cases[] = {{0, 4, 1, 0}, {0, 4, 2, 3}, {0, 4, 3, 0}, {0, 5, 3, 4}, {0, 3, 2, 0}, {1, 4, 2, 1}, {2, 4, 2, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(GameBegin::SurvivalMapIndex(c.index, c.length, c.run), c.built) << c.index << " run " << c.run;
}

// Checks the turn-taking above through a real scene: no map is chosen and the stored run is 2, so
// the first map of the list gives way to the quarry.
TEST_F(ArenaSetup, TheQuarryIsTheSurvivalModesSecondRun) {
    Store(StoreKeys::PlayerLevel, 10);
    Store(StoreKeys::LevelCountSurvival, 2);
    Boot();
    StartMatch(&M::StartSurvival);
    ASSERT_TRUE(Arena() && Arena()->activeMap);
    EXPECT_EQ(Arena()->activeMap->name, "SurvivalQuarry");
}

// An index inside the list is kept. One past the end wraps over the maps after the first: with
// four maps 4 gives 1, 5 gives 2 and 7 gives 1 again, so index 0 is passed over. A list of one map
// gives 0, and an empty list gives -1, which callers must not use as an index.
TEST(MapChoice, AnIndexPastAListStandsForOneOfItsMaps) {
    struct Case { int chosen, length, built; };
    const Case cases[] = {{0, 4, 0}, {3, 4, 3}, {4, 4, 1}, {5, 4, 2}, {7, 4, 1},
                          {4, 5, 4}, {2, 1, 0}, {0, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GameBegin::MapIndexInList(c.chosen, c.length), c.built) << c.chosen << " of " << c.length;
}

}  // namespace
}  // namespace Tumblekin
