#pragma once

#include "engine/core/Math.h"
#include "state/Constants.h"
#include "state/GameProgress.h"
#include "state/ModeTable.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tumblekin {

// The process-wide game state that almost every part of the game reads and writes directly.
// Fields with a store key are the saved game (GameProgress): assigning one writes its key at
// once; the rare change that must stay unsaved uses SetInMemory and is undone at the next match
// start. Fields without a key keep their value for the whole run and return to their start value
// only when the process restarts.
class CustomConstants {
public:
    CustomConstants() = delete;

    // Settings and flags of the match being started (no key unless noted).
    inline static bool isTestingInProgress = false;  // the shop's developer test menu is open
    inline static StoredSwitch& isSoundOn = GameProgress::instance.isSoundOn;  // key "Sound"
    inline static StoredSwitch& isMusicOn = GameProgress::instance.isMusicOn;  // key "Music"
    inline static StoredSwitch& isVibrationOn = GameProgress::instance.isVibrationOn;  // key "Vibration"
    inline static bool survivalMode = false;
    inline static bool IsBossLevel = false;

    inline static engine::Color skinColorPlayer{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    inline static engine::Color skinColorEnemy{1.0f, 0.0f, 1.0f, 1.0f};

    // Progress and selections; the key of each is in StoreKeys.
    inline static StoredInt& cash = GameProgress::instance.cash;  // "钱"
    inline static StoredInt& playerLevel = GameProgress::instance.playerLevel;  // "PlayerLevel"
    inline static StoredInt& mapSelected = GameProgress::instance.mapSelected;  // "CurrentMap"; 0: the map sequence decides
    inline static StoredInt& mapSequence = GameProgress::instance.mapSequence;  // "MapSequence"
    inline static StoredInt& levelCount = GameProgress::instance.levelCount;  // "LevelCount", over all non-survival modes
    inline static StoredInt& levelCount2P = GameProgress::instance.levelCount2P;  // "LevelCount2P"
    inline static StoredInt& levelCount3P = GameProgress::instance.levelCount3P;  // "LevelCount3P"
    inline static StoredInt& levelCount4P = GameProgress::instance.levelCount4P;  // "LevelCount4P"
    inline static StoredInt& levelCountBoss = GameProgress::instance.levelCountBoss;  // "LevelCountBoss"
    inline static StoredInt& levelCountSurvival = GameProgress::instance.levelCountSurvival;  // "LevelCountSurvival"
    inline static StoredInt& levelCountSurvivalSquidGame = GameProgress::instance.levelCountSurvivalSquidGame;  // "LevelCountSurvivalSquidGame"
    inline static StoredInt& levelCountSurvivalSprunki = GameProgress::instance.levelCountSurvivalSprunki;  // "LevelCountSurvivalSprunki"
    inline static StoredInt& weaponB = GameProgress::instance.weaponB;  // "WeaponPlayer"
    inline static StoredInt& weaponR = GameProgress::instance.weaponR;  // "WeaponEnemy"
    inline static StoredInt& AccesorieB = GameProgress::instance.AccesorieB;  // "SkinPlayer"
    inline static int32_t AccesorieR = 0;                    // no key, never changed
    inline static int32_t AILevel = 1;                       // no key: 2 for boss-mode matches, else 1
    inline static StoredInt& playerColorSelected = GameProgress::instance.playerColorSelected;  // "ColorPlayer"; 0 is the "Random" card
    inline static StoredInt& bossCount = GameProgress::instance.bossCount;  // "BossCount"
    inline static StoredInt& bossCountTwoPlayer = GameProgress::instance.bossCountTwoPlayer;  // "BossCountTwoPlayer"
    inline static StoredInt& PlayerSelected = GameProgress::instance.PlayerSelected;  // "PremiumSkinPlayer"
    inline static int32_t BossLevelProp = 0;                 // no key
    inline static int32_t BossPropTwoPlayer = 0;             // no key
    inline static int32_t VSEnemies = 1;                     // no key
    inline static StoredFloat& currentExp = GameProgress::instance.currentExp;  // "CurrentEXP", normally in [0, 1)

    // Player level from which a mode can be played; TwoPlayerMode is always playable.
    static constexpr ModeTable UnlockLevel{&ModeRow::unlockLevel};
    // Experience of a won match, or of one kill in a survival run.
    static constexpr ModeTable XPGained{&ModeRow::xpGained};
    // Coins of a won match, or of one kill in a survival run; MainMenu earns nothing.
    static constexpr ModeTable CashGained{&ModeRow::cashGained};

    // Copies every stored key into its field; an absent key leaves its field as it is.
    static void LoadData();
    // At each load of the main scene: the first of the run reads the whole saved game, later ones
    // only undo the changes made in memory only (SetInMemory).
    static void LoadAtSceneStart();
    // Writes the three settings flags as 1 or 0.
    static void SaveSettingsData();

    // The level counter field of a mode. Throws std::out_of_range for MainMenu, which has none.
    static StoredInt& LevelCounterOf(Constants mode);
    // The key of the flag that the main menu announced a mode's unlock; none for TwoPlayerMode
    // (always playable) and MainMenu.
    static std::optional<std::string_view> UnlockedKeyOf(Constants mode);

    // FOR TESTS ONLY. Puts every field back to its process start value, as if the process had just
    // started, so one test cannot leak state into the next. The game itself never resets its state.
    static void ResetToStartValues();
};

}  // namespace Tumblekin
