#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/storage/Prefs.h"
#include "state/CustomConstants.h"
#include "state/FreshProgressFixture.h"
#include "state/GameProgress.h"
#include "state/SaturatingCounter.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

using C = CustomConstants;

using GameProgressTest = FreshProgressFixture;

struct SavedInt {
    std::string_view key;
    StoredInt& field;
};

// Every whole-number field of the saved game, under the name the game knows it by.
const SavedInt SavedInts[] = {
    {StoreKeys::CurrentMap, C::mapSelected},
    {StoreKeys::Cash, C::cash},
    {StoreKeys::WeaponPlayer, C::weaponB},
    {StoreKeys::WeaponEnemy, C::weaponR},
    {StoreKeys::SkinPlayer, C::AccesorieB},
    {StoreKeys::ColorPlayer, C::playerColorSelected},
    {StoreKeys::BossCount, C::bossCount},
    {StoreKeys::BossCountTwoPlayer, C::bossCountTwoPlayer},
    {StoreKeys::PremiumSkinPlayer, C::PlayerSelected},
    {StoreKeys::PlayerLevel, C::playerLevel},
    {StoreKeys::LevelCount, C::levelCount},
    {StoreKeys::LevelCount2P, C::levelCount2P},
    {StoreKeys::LevelCount3P, C::levelCount3P},
    {StoreKeys::LevelCount4P, C::levelCount4P},
    {StoreKeys::LevelCountBoss, C::levelCountBoss},
    {StoreKeys::LevelCountSurvival, C::levelCountSurvival},
    {StoreKeys::LevelCountSurvivalSquidGame, C::levelCountSurvivalSquidGame},
    {StoreKeys::LevelCountSurvivalSprunki, C::levelCountSurvivalSprunki},
    {StoreKeys::MapSequence, C::mapSequence},
};

// A change that waited for a later save was lost when the game was closed before it; now the
// assignment itself is the save, in the key and type an older save file holds.
TEST_F(GameProgressTest, AssigningAFieldWritesItsKeyAtOnce) {
    int32_t distinct = 200;
    for (const SavedInt& saved : SavedInts) {
        saved.field = distinct;
        EXPECT_EQ(saved.field.Key(), saved.key);
        EXPECT_EQ(store_->GetInt(saved.key, -1), distinct) << saved.key;
        ++distinct;
    }
    SaturatingCounter::Increment(C::levelCount);
    C::cash += 5;
    EXPECT_EQ(store_->GetInt(StoreKeys::LevelCount, -1), C::levelCount.Get());
    EXPECT_EQ(store_->GetInt(StoreKeys::Cash, -1), C::cash.Get());

    C::currentExp = 0.35f;
    EXPECT_EQ(store_->GetFloat(StoreKeys::CurrentEXP, -1.0f), 0.35f);
    EXPECT_EQ(store_->GetInt(StoreKeys::CurrentEXP, -1), -1) << "experience stays a float in the save";

    C::isSoundOn = false;
    C::isVibrationOn = true;
    EXPECT_EQ(store_->GetInt(StoreKeys::Sound, -1), 0);
    EXPECT_EQ(store_->GetInt(StoreKeys::Vibration, -1), 1);
    EXPECT_FALSE(store_->HasKey(StoreKeys::Music)) << "only what was assigned is written";
}

// A copy kept to compare states later must not be a second way into the save.
TEST_F(GameProgressTest, ACopyOfAFieldNeverWritesTheStore) {
    StoredInt copy = C::cash;
    copy = 999;
    EXPECT_EQ(copy, 999);
    EXPECT_FALSE(store_->HasKey(StoreKeys::Cash));
    EXPECT_EQ(C::cash, 50);
}

TEST_F(GameProgressTest, TheWholeSaveReadsBackIntoAFreshProcess) {
    int32_t distinct = 300;
    for (const SavedInt& saved : SavedInts) saved.field = distinct++;
    C::currentExp = 0.625f;
    C::isMusicOn = false;

    C::ResetToStartValues();  // the process starts again
    C::LoadAtSceneStart();
    distinct = 300;
    for (const SavedInt& saved : SavedInts) EXPECT_EQ(saved.field, distinct++) << saved.key;
    EXPECT_EQ(C::currentExp, 0.625f);
    EXPECT_FALSE(C::isMusicOn);
    EXPECT_TRUE(C::isSoundOn);
}

// The boss match's extra weapon step and the developer's map jump stay out of the save: the next
// match start puts the saved value back, or keeps the change where nothing was saved yet.
TEST_F(GameProgressTest, AChangeInMemoryOnlyIsUndoneAtTheNextSceneStart) {
    C::LoadAtSceneStart();
    C::weaponR = 6;
    C::weaponR.SetInMemory(7);
    C::mapSelected.SetInMemory(12);
    EXPECT_EQ(store_->GetInt(StoreKeys::WeaponEnemy, -1), 6);
    EXPECT_FALSE(store_->HasKey(StoreKeys::CurrentMap));
    C::LoadAtSceneStart();
    EXPECT_EQ(C::weaponR, 6);
    EXPECT_EQ(C::mapSelected, 12);

    C::weaponR.SetInMemory(8);
    C::weaponR = 9;  // a real change after it is saved, and stays
    C::LoadAtSceneStart();
    EXPECT_EQ(C::weaponR, 9);
}

// A store swapped under the game (a test's own store, another data folder) is read in full at the
// next scene start rather than trusted to match what is in memory.
TEST_F(GameProgressTest, AnotherStoreIsReadInFullAtTheNextSceneStart) {
    C::LoadAtSceneStart();
    C::cash = 70;
    auto other = engine::SettingsStore::InMemory();
    other->SetInt(StoreKeys::Cash, 900);
    engine::Prefs::Use(other.get());
    C::LoadAtSceneStart();
    EXPECT_EQ(C::cash, 900);
    engine::Prefs::Use(store_.get());
}

}  // namespace
}  // namespace Tumblekin
