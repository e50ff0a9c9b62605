/*
 * Checks how the static game state and the key-value store work together: the values the process
 * starts with, the field each key loads into, and what a load does when a key is absent or holds
 * another type. The fixture resets the statics and points Prefs at an empty in-memory store before
 * each test, so a test writes to store_, calls LoadData and reads the statics back. Snapshot
 * compares the whole state at once where single fields would not be enough. The mode test at the
 * end only looks up tables and counters, so it runs without the fixture.
 */
#include "state/CustomConstants.h"
#include "state/FreshProgressFixture.h"

#include "engine/storage/Prefs.h"
#include "state/StoreKeys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace Tumblekin {
namespace {

using C = CustomConstants;

// Every field, for comparing whole states.
auto Snapshot() {
    // make_tuple copies the values, so a snapshot stays as it was when the statics change later.
    // References, as std::tie would give, would compare the live fields with themselves and match
    // every time. A new field has to be added here before the comparisons can notice it.
    return std::make_tuple(C::isTestingInProgress, C::isSoundOn, C::isMusicOn, C::isVibrationOn, C::survivalMode,
                           C::IsBossLevel, C::skinColorPlayer, C::skinColorEnemy, C::cash, C::playerLevel,
                           C::mapSelected, C::mapSequence, C::levelCount, C::levelCount2P, C::levelCount3P,
                           C::levelCount4P, C::levelCountBoss, C::levelCountSurvival, C::levelCountSurvivalSquidGame,
                           C::levelCountSurvivalSprunki, C::weaponB, C::weaponR, C::AccesorieB, C::AccesorieR,
                           C::AILevel, C::playerColorSelected, C::bossCount, C::bossCountTwoPlayer, C::PlayerSelected,
                           C::BossLevelProp, C::BossPropTwoPlayer, C::VSEnemies, C::currentExp);
}

// Taken before main, while the fields still hold the values the process started with
// (they are constant-initialised, so this read is safe during static initialisation).
const auto ProcessStartState = Snapshot();

using CustomConstantsTest = FreshProgressFixture;

// Disturbs a counter, a colour, a flag and a plain field first, because the fixture has already
// reset the state and an untouched state would match without any work by the reset.
TEST_F(CustomConstantsTest, ResetToStartValuesMatchesTheProcessStart) {
    C::cash = 999;
    C::skinColorEnemy = {0.1f, 0.2f, 0.3f, 1.0f};
    C::isSoundOn = false;
    C::AILevel = 2;
    C::ResetToStartValues();
    EXPECT_TRUE(Snapshot() == ProcessStartState);
}

// An absent key must leave the field at its current value instead of loading zero: with no cash
// key, 50 stays 50.
TEST_F(CustomConstantsTest, FirstStartWithEmptyStoreKeepsTheStartValues) {
    C::LoadData();
    EXPECT_EQ(C::cash, 50);
    EXPECT_EQ(C::playerLevel, 1);
    EXPECT_EQ(C::currentExp, 0.0f);
    EXPECT_EQ(C::levelCount, 1);
    for (Constants mode : AllConstants) {
        // The main menu has no level counter, and LevelCounterOf throws std::out_of_range for it.
        if (mode != Constants::MainMenu) {
            EXPECT_EQ(C::LevelCounterOf(mode), 1) << ToString(mode);
        }
    }
    EXPECT_EQ(C::mapSequence, 1);
    EXPECT_TRUE(C::isSoundOn);
    EXPECT_TRUE(C::isMusicOn);
    EXPECT_TRUE(C::isVibrationOn);
    // Covers the fields not named above. The literal checks are still needed, since a changed
    // start value would alter both sides of this comparison alike.
    EXPECT_TRUE(Snapshot() == ProcessStartState);
}

// A number as it may stand in the save, and whether the flag should be on after loading it.
struct StoredFlag {
    int32_t stored;
    bool on;
};

// Uses WithParamInterface because the fixture already derives from ::testing::Test; TestWithParam
// would bring in a second Test base.
class CustomConstantsFlags : public CustomConstantsTest, public ::testing::WithParamInterface<StoredFlag> {};

TEST_P(CustomConstantsFlags, OnlyAStoredOneMeansOn) {
    // All three flags start out on, so the rows that expect off show that the load really replaced
    // the value.
    for (std::string_view key : {StoreKeys::Sound, StoreKeys::Music, StoreKeys::Vibration})
        store_->SetInt(key, GetParam().stored);
    C::LoadData();
    EXPECT_EQ(C::isSoundOn, GetParam().on);
    EXPECT_EQ(C::isMusicOn, GetParam().on);
    EXPECT_EQ(C::isVibrationOn, GetParam().on);
}

// The rows 2 and -1 rule out the reading that any non-zero number means on.
INSTANTIATE_TEST_SUITE_P(Stored, CustomConstantsFlags,
                         ::testing::Values(StoredFlag{1, true}, StoredFlag{0, false}, StoredFlag{2, false},
                                           StoredFlag{-1, false}));

TEST_F(CustomConstantsTest, SaveSettingsDataWritesTheFlagsAsOneOrZero) {
    C::isSoundOn = false;
    C::isMusicOn = true;
    C::isVibrationOn = false;
    C::SaveSettingsData();
    // The fallback of -1 is neither 0 nor 1, so a key that was not written fails the check instead
    // of passing as off.
    EXPECT_EQ(store_->GetInt(StoreKeys::Sound, -1), 0);
    EXPECT_EQ(store_->GetInt(StoreKeys::Music, -1), 1);
    EXPECT_EQ(store_->GetInt(StoreKeys::Vibration, -1), 0);
    // The reset turns the flags back on in memory but must leave the store alone; the two that
    // read as off afterwards can then only come from the saved zeros.
    C::ResetToStartValues();
    C::LoadData();
    EXPECT_FALSE(C::isSoundOn);
    EXPECT_TRUE(C::isMusicOn);
    EXPECT_FALSE(C::isVibrationOn);
}

// 0.35 has no exact binary form, so a file format that rounds it would change the value. EXPECT_EQ
// allows no tolerance here, unlike EXPECT_FLOAT_EQ.
TEST_F(CustomConstantsTest, ExperienceWrittenAsFloatLoadsBackExactlyFromTheFile) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumblekin-state-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place with a unique suffix and creates the
    // directory, which is why it needs the string's own writable buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "prefs.db";
    {
        // The writer is destroyed at the end of this block, before the reader opens the same file,
        // so the value has to come from disk and not from a store still open.
        auto writer = engine::SettingsStore::Open(file);
        writer->SetFloat(StoreKeys::CurrentEXP, 0.35f);
        writer->Flush();
    }
    auto reader = engine::SettingsStore::Open(file);
    engine::Prefs::Use(reader.get());
    C::LoadData();
    EXPECT_EQ(C::currentExp, 0.35f);
    // Prefs was given the reader's raw pointer, so it has to be pointed elsewhere before the
    // reader is destroyed. The directory is removed last, once no store is using the file.
    engine::Prefs::Use(store_.get());
    reader.reset();
    std::filesystem::remove_all(pattern);
}

// The level skip raises a counter in memory only; the next match start must undo it where the key
// exists, and must keep it where there is no key yet to read back.
TEST_F(CustomConstantsTest, InMemoryChangeReturnsToTheStoredValueAtTheNextLoad) {
    store_->SetInt(StoreKeys::LevelCount2P, 4);
    C::LoadData();
    ASSERT_EQ(C::levelCount2P, 4);
    // A plain assignment would write the key as well, and there would be nothing to undo. Here the
    // two-player counter goes from 4 to 5 and the load brings back 4, while the three-player
    // counter goes from 1 to 2 and stays there for want of a key.
    C::levelCount2P.SetInMemory(C::levelCount2P + 1);
    C::levelCount3P.SetInMemory(C::levelCount3P + 1);
    C::LoadData();
    EXPECT_EQ(C::levelCount2P, 4);
    EXPECT_EQ(C::levelCount3P, 2);
}

TEST_F(CustomConstantsTest, FieldsWithoutAKeyKeepTheirValuesAcrossLoads) {
    // Gives the loads real work to do; the cash check at the end proves that they read the store
    // while leaving the other fields alone.
    for (std::string_view key : {StoreKeys::Cash, StoreKeys::PlayerLevel, StoreKeys::LevelCount})
        store_->SetInt(key, 77);
    C::isTestingInProgress = true;
    C::survivalMode = true;
    C::IsBossLevel = true;
    C::skinColorPlayer = {0.5f, 0.5f, 0.5f, 1.0f};
    C::skinColorEnemy = {0.2f, 0.4f, 0.6f, 1.0f};
    C::AccesorieR = 3;
    C::AILevel = 2;
    C::BossLevelProp = 4;
    C::BossPropTwoPlayer = 5;
    C::VSEnemies = 3;
    C::LoadData();
    // The second load runs over state that is already loaded, so a field disturbed only by a
    // repeated load is caught too.
    C::LoadData();
    EXPECT_TRUE(C::isTestingInProgress);
    EXPECT_TRUE(C::survivalMode);
    EXPECT_TRUE(C::IsBossLevel);
    EXPECT_EQ(C::skinColorPlayer, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(C::skinColorEnemy, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(C::AccesorieR, 3);
    EXPECT_EQ(C::AILevel, 2);
    EXPECT_EQ(C::BossLevelProp, 4);
    EXPECT_EQ(C::BossPropTwoPlayer, 5);
    EXPECT_EQ(C::VSEnemies, 3);
    EXPECT_EQ(C::cash, 77);
}

// Pairs a key with the address of its static field, so the table reads the field's live value
// after a load and not a copy taken when the table was built.
struct KeyedField {
    std::string_view key;
    StoredInt* field;
};

// Key and field names do not always correspond: SkinPlayer loads into AccesorieB and
// PremiumSkinPlayer into PlayerSelected. A new whole-number key needs a row here to be covered.
const KeyedField KeyedIntFields[] = {
    {StoreKeys::CurrentMap, &C::mapSelected},
    {StoreKeys::Cash, &C::cash},
    {StoreKeys::WeaponPlayer, &C::weaponB},
    {StoreKeys::WeaponEnemy, &C::weaponR},
    {StoreKeys::SkinPlayer, &C::AccesorieB},
    {StoreKeys::ColorPlayer, &C::playerColorSelected},
    {StoreKeys::BossCount, &C::bossCount},
    {StoreKeys::BossCountTwoPlayer, &C::bossCountTwoPlayer},
    {StoreKeys::PremiumSkinPlayer, &C::PlayerSelected},
    {StoreKeys::PlayerLevel, &C::playerLevel},
    {StoreKeys::LevelCount, &C::levelCount},
    {StoreKeys::LevelCount2P, &C::levelCount2P},
    {StoreKeys::LevelCount3P, &C::levelCount3P},
    {StoreKeys::LevelCount4P, &C::levelCount4P},
    {StoreKeys::LevelCountBoss, &C::levelCountBoss},
    {StoreKeys::LevelCountSurvival, &C::levelCountSurvival},
    {StoreKeys::LevelCountSurvivalSquidGame, &C::levelCountSurvivalSquidGame},
    {StoreKeys::LevelCountSurvivalSprunki, &C::levelCountSurvivalSprunki},
    {StoreKeys::MapSequence, &C::mapSequence},
};

TEST_F(CustomConstantsTest, EveryKeyLoadsIntoItsOwnField) {
    // Each key gets its own number, from 100 for CurrentMap up to 118 for MapSequence, so two
    // swapped keys cannot go unnoticed. The range also avoids start values such as 1 and 50, which
    // a skipped load would leave behind.
    int32_t distinct = 100;
    for (const KeyedField& keyed : KeyedIntFields) store_->SetInt(keyed.key, distinct++);
    store_->SetFloat(StoreKeys::CurrentEXP, 0.625f);
    C::LoadData();
    // Restarts the count, so both loops have to walk the table in the same order.
    distinct = 100;
    for (const KeyedField& keyed : KeyedIntFields) EXPECT_EQ(*keyed.field, distinct++) << keyed.key;
    EXPECT_EQ(C::currentExp, 0.625f);
}

// Types are not converted on load: the text "100" does not become 100 cash, and the whole number 1
// does not become 1.0 experience.
TEST_F(CustomConstantsTest, KeyHoldingAnotherTypeLeavesTheFieldAsItIs) {
    store_->SetString(StoreKeys::Cash, "100");
    store_->SetInt(StoreKeys::CurrentEXP, 1);
    C::LoadData();
    EXPECT_EQ(C::cash, 50);
    EXPECT_EQ(C::currentExp, 0.0f);
}

// What one mode should have in each lookup. An empty optional means the mode has no entry there,
// and a null counter means LevelCounterOf must throw.
struct ModeRow {
    Constants mode;
    StoredInt* levelCounter;
    std::optional<std::string_view> unlockedKey;
    std::optional<int32_t> unlockLevel, xp, coins;
};

// The two-player mode has rewards but neither an unlock key nor an unlock level, and the main menu
// has only an experience entry.
const ModeRow ModeRows[] = {
    {Constants::Sprunki, &C::levelCountSurvivalSprunki, "UnlockedSprunkiPlayerMode", 9, 1, 5},
    {Constants::SquidGame, &C::levelCountSurvivalSquidGame, "UnlockedSquidPlayerMode", 8, 1, 5},
    {Constants::BossMode, &C::levelCountBoss, "UnlockedBossPlayerMode", 7, 15, 100},
    {Constants::SurvivalMode, &C::levelCountSurvival, "UnlockedSurvivalPlayerMode", 6, 1, 5},
    {Constants::ThreePlayerMode, &C::levelCount3P, "Unlocked3PlayerMode", 3, 9, 50},
    {Constants::FourPlayerMode, &C::levelCount4P, "Unlocked4PlayerMode", 5, 13, 75},
    {Constants::TwoPlayerMode, &C::levelCount2P, std::nullopt, std::nullopt, 7, 25},
    {Constants::MainMenu, nullptr, std::nullopt, std::nullopt, 7, std::nullopt},
};

// Turns a missing entry into nullopt so that one comparison serves both present and absent modes,
// and checks on the way that At throws for the absent ones.
std::optional<int32_t> Entry(const ModeTable& table, Constants mode) {
    if (!table.Contains(mode)) {
        EXPECT_THROW(table.At(mode), std::out_of_range);
        return std::nullopt;
    }
    return table.At(mode);
}

TEST(CustomConstantsModes, EachModeHasItsCounterUnlockKeyAndTableEntries) {
    for (const ModeRow& row : ModeRows) {
        SCOPED_TRACE(ToString(row.mode));
        if (row.levelCounter) {
            // Compares addresses, because the counters share the start value 1 and equal values
            // would not show which counter was returned.
            EXPECT_EQ(&C::LevelCounterOf(row.mode), row.levelCounter);
        } else {
            EXPECT_THROW(C::LevelCounterOf(row.mode), std::out_of_range);
        }
        EXPECT_EQ(C::UnlockedKeyOf(row.mode), row.unlockedKey);
        EXPECT_EQ(Entry(C::UnlockLevel, row.mode), row.unlockLevel);
        EXPECT_EQ(Entry(C::XPGained, row.mode), row.xp);
        EXPECT_EQ(Entry(C::CashGained, row.mode), row.coins);
    }
}

}  // namespace
}  // namespace Tumblekin
