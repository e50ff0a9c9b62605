#pragma once

#include "state/StoreKeys.h"
#include "state/StoredValue.h"

namespace engine {
class SettingsStore;
}

namespace Tumblekin {

// The saved part of the game state: every value that lives under a settings-store key, each
// writing its key when assigned. There is one for the process (`instance`); CustomConstants
// names each value the way the rest of the game knows it.
class GameProgress {
public:
    // Members are declared in the order a load reads them.
    StoredInt mapSelected{StoreKeys::CurrentMap, 0};           // map chosen in the menu; 0: the map sequence decides
    StoredInt cash{StoreKeys::Cash, 50};                       // coins
    StoredInt weaponB{StoreKeys::WeaponPlayer, 1};             // the player's weapon
    StoredInt weaponR{StoreKeys::WeaponEnemy, 0};              // the computer fighters' weapon
    StoredInt AccesorieB{StoreKeys::SkinPlayer, 0};            // the player's head accessory
    StoredInt playerColorSelected{StoreKeys::ColorPlayer, 1};  // colour card; 0 is the "Random" card
    StoredInt bossCount{StoreKeys::BossCount, 1};              // boss of the next boss-mode match
    StoredInt bossCountTwoPlayer{StoreKeys::BossCountTwoPlayer, 1};  // boss of the duel ladder's next boss level
    StoredSwitch isSoundOn{StoreKeys::Sound, true};  // sound effects on
    StoredSwitch isMusicOn{StoreKeys::Music, true};  // music on
    StoredSwitch isVibrationOn{StoreKeys::Vibration, true};  // haptic taps on
    StoredInt PlayerSelected{StoreKeys::PremiumSkinPlayer, 0};  // playable character
    StoredInt playerLevel{StoreKeys::PlayerLevel, 1};  // the player level
    StoredFloat currentExp{StoreKeys::CurrentEXP, 0.0f};  // progress to the next level, normally in [0, 1)
    StoredInt levelCount{StoreKeys::LevelCount, 1};       // next level over all non-survival modes
    StoredInt levelCount2P{StoreKeys::LevelCount2P, 1};  // next duel level
    StoredInt levelCount3P{StoreKeys::LevelCount3P, 1};  // next three-fighter level
    StoredInt levelCount4P{StoreKeys::LevelCount4P, 1};  // next four-fighter level
    StoredInt levelCountBoss{StoreKeys::LevelCountBoss, 1};  // next boss-mode level
    StoredInt levelCountSurvival{StoreKeys::LevelCountSurvival, 1};  // next SurvivalMode run
    StoredInt levelCountSurvivalSquidGame{StoreKeys::LevelCountSurvivalSquidGame, 1};  // next SquidGame run
    StoredInt levelCountSurvivalSprunki{StoreKeys::LevelCountSurvivalSprunki, 1};  // next Sprunki run
    StoredInt mapSequence{StoreKeys::MapSequence, 1};  // map used while mapSelected is 0

    // Reads every key of the saved game; an absent key leaves its value as it is.
    void Load();
    // The first call after the process starts (or after the store in use changed) reads the whole
    // saved game; later calls only return the values changed in memory only to what is saved.
    void LoadOnceThenPutBackUnsaved();
    // Writes the three settings switches as 1 or 0 (each also writes itself when assigned).
    void SaveSettings();
    // Every value back to its process start value, without touching the store; the next
    // LoadOnceThenPutBackUnsaved reads the whole saved game again.
    void ResetToStartValues();

    // The one saved game of the process.
    static GameProgress instance;

private:
    template <class Visit>
    void ForEachValue(Visit visit);

    const engine::SettingsStore* loadedFrom_ = nullptr;
};

constinit inline GameProgress GameProgress::instance{};

}  // namespace Tumblekin
