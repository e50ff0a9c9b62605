#pragma once

#include "engine/core/Math.h"
#include "state/Constants.h"
#include "state/ModeTable.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tumblekin {

// The process-wide game state that almost every part of the game reads and writes directly.
// Fields with a store key are overwritten from the settings store by every LoadData, which runs
// at each load of the main scene (start-up and every match start): a change to such a field that
// is not written to its key at once is lost at the next match start. Fields without a key keep
// their value for the whole run and return to their start value only when the process restarts.
class CustomConstants {
public:
    CustomConstants() = delete;

    // Settings and flags of the match being started (no key unless noted).
    inline static bool isTestingInProgress = false;  // the shop's developer test menu is open
    inline static bool isSoundOn = true;             // key "Sound"
    inline static bool isMusicOn = true;             // key "Music"
    inline static bool isVibrationOn = true;         // key "Vibration"
    inline static bool survivalMode = false;
    inline static bool IsBossLevel = false;

    inline static engine::Color skinColorPlayer{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    inline static engine::Color skinColorEnemy{1.0f, 0.0f, 1.0f, 1.0f};

    // Progress and selections; the key of each is in StoreKeys.
    inline static int32_t cash = 50;                         // "钱"
    inline static int32_t playerLevel = 1;                   // "PlayerLevel"
    inline static int32_t mapSelected = 0;                   // "CurrentMap"; 0: the map sequence decides
    inline static int32_t mapSequence = 1;                   // "MapSequence"
    inline static int32_t levelCount = 1;                    // "LevelCount", over all non-survival modes
    inline static int32_t levelCount2P = 1;                  // "LevelCount2P"
    inline static int32_t levelCount3P = 1;                  // "LevelCount3P"
    inline static int32_t levelCount4P = 1;                  // "LevelCount4P"
    inline static int32_t levelCountBoss = 1;                // "LevelCountBoss"
    inline static int32_t levelCountSurvival = 1;            // "LevelCountSurvival"
    inline static int32_t levelCountSurvivalSquidGame = 1;   // "LevelCountSurvivalSquidGame"
    inline static int32_t levelCountSurvivalSprunki = 1;     // "LevelCountSurvivalSprunki"
    inline static int32_t weaponB = 1;                       // "WeaponPlayer"
    inline static int32_t weaponR = 0;                       // "WeaponEnemy"
    inline static int32_t AccesorieB = 0;                    // "SkinPlayer"
    inline static int32_t AccesorieR = 0;                    // no key, never changed
    inline static int32_t AILevel = 1;                       // no key: 2 for boss-mode matches, else 1
    inline static int32_t playerColorSelected = 1;           // "ColorPlayer"; 0 is the "Random" card
    inline static int32_t bossCount = 1;                     // "BossCount"
    inline static int32_t bossCountTwoPlayer = 1;            // "BossCountTwoPlayer"
    inline static int32_t PlayerSelected = 0;                // "PremiumSkinPlayer"
    inline static int32_t BossLevelProp = 0;                 // no key
    inline static int32_t BossPropTwoPlayer = 0;             // no key
    inline static int32_t VSEnemies = 1;                     // no key
    inline static float currentExp = 0.0f;                   // "CurrentEXP", normally in [0, 1)

    // Player level from which a mode can be played; TwoPlayerMode is always playable.
    static constexpr ModeTable UnlockLevel{
        {Constants::Sprunki, 9},         {Constants::SquidGame, 8},      {Constants::BossMode, 7},
        {Constants::SurvivalMode, 6},    {Constants::ThreePlayerMode, 3}, {Constants::FourPlayerMode, 5},
    };
    // Experience of a won match, or of one kill in a survival run.
    static constexpr ModeTable XPGained{
        {Constants::Sprunki, 1},         {Constants::SquidGame, 1},       {Constants::BossMode, 15},
        {Constants::SurvivalMode, 1},    {Constants::ThreePlayerMode, 9}, {Constants::FourPlayerMode, 13},
        {Constants::TwoPlayerMode, 7},   {Constants::MainMenu, 7},
    };
    // Coins of a won match, or of one kill in a survival run; MainMenu earns nothing.
    static constexpr ModeTable CashGained{
        {Constants::Sprunki, 5},          {Constants::SquidGame, 5},        {Constants::BossMode, 100},
        {Constants::SurvivalMode, 5},     {Constants::ThreePlayerMode, 50}, {Constants::FourPlayerMode, 75},
        {Constants::TwoPlayerMode, 25},
    };

    // Copies every stored key into its field; an absent key leaves its field as it is.
    static void LoadData();
    // Writes the three settings flags as 1 or 0.
    static void SaveSettingsData();

    // The level counter field of a mode. Throws std::out_of_range for MainMenu, which has none.
    static int32_t& LevelCounterOf(Constants mode);
    // The key of the flag that the main menu announced a mode's unlock; none for TwoPlayerMode
    // (always playable) and MainMenu.
    static std::optional<std::string_view> UnlockedKeyOf(Constants mode);

    // FOR TESTS ONLY. Puts every field back to its process start value, as if the process had just
    // started, so one test cannot leak state into the next. The game itself never resets its state.
    static void ResetToStartValues();
};

}  // namespace Tumblekin
