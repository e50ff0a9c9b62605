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
    // Sound effects are on; GlobalAudioPlayer plays nothing while off.
    inline static StoredSwitch& isSoundOn = GameProgress::instance.isSoundOn;  // key "Sound"
    // The music plays.
    inline static StoredSwitch& isMusicOn = GameProgress::instance.isMusicOn;  // key "Music"
    // Haptic taps are on.
    inline static StoredSwitch& isVibrationOn = GameProgress::instance.isVibrationOn;  // key "Vibration"
    // The match being started is a survival run; set with the mode at each match start.
    inline static bool survivalMode = false;
    // The match being started is a boss-mode match; set with survivalMode.
    inline static bool IsBossLevel = false;

    // Body colour of the player's default stick figure; the colour cards set it.
    inline static engine::Color skinColorPlayer{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // Body colour of the computer fighters; a new random colour after each won or skipped level.
    inline static engine::Color skinColorEnemy{1.0f, 0.0f, 1.0f, 1.0f};

    // Progress and selections; the key of each is in StoreKeys.
    // The player's coins. Units: coins.
    inline static StoredInt& cash = GameProgress::instance.cash;  // "钱"
    // The player level; levels unlock the further modes.
    inline static StoredInt& playerLevel = GameProgress::instance.playerLevel;  // "PlayerLevel"
    // The map chosen in the menu, an index into the current mode's map list.
    inline static StoredInt& mapSelected = GameProgress::instance.mapSelected;  // "CurrentMap"; 0: the map sequence decides
    // The map used while mapSelected is 0; moves on after each won match.
    inline static StoredInt& mapSequence = GameProgress::instance.mapSequence;  // "MapSequence"
    // Number of the next level, counting every non-survival mode together.
    inline static StoredInt& levelCount = GameProgress::instance.levelCount;  // "LevelCount", over all non-survival modes
    // Number of the next duel (TwoPlayerMode) level; every fifth is a boss level.
    inline static StoredInt& levelCount2P = GameProgress::instance.levelCount2P;  // "LevelCount2P"
    // Number of the next three-fighter level.
    inline static StoredInt& levelCount3P = GameProgress::instance.levelCount3P;  // "LevelCount3P"
    // Number of the next four-fighter level.
    inline static StoredInt& levelCount4P = GameProgress::instance.levelCount4P;  // "LevelCount4P"
    // Number of the next boss-mode level.
    inline static StoredInt& levelCountBoss = GameProgress::instance.levelCountBoss;  // "LevelCountBoss"
    // Number of the next SurvivalMode run.
    inline static StoredInt& levelCountSurvival = GameProgress::instance.levelCountSurvival;  // "LevelCountSurvival"
    // Number of the next SquidGame run.
    inline static StoredInt& levelCountSurvivalSquidGame = GameProgress::instance.levelCountSurvivalSquidGame;  // "LevelCountSurvivalSquidGame"
    // Number of the next Sprunki run.
    inline static StoredInt& levelCountSurvivalSprunki = GameProgress::instance.levelCountSurvivalSprunki;  // "LevelCountSurvivalSprunki"
    // The player's weapon number: 0 a random one each match, 1-30 the shop's, 31 on the extra ones.
    inline static StoredInt& weaponB = GameProgress::instance.weaponB;  // "WeaponPlayer"
    // The computer fighters' weapon number; it rotates after each won or skipped level.
    inline static StoredInt& weaponR = GameProgress::instance.weaponR;  // "WeaponEnemy"
    // The player's head accessory (skin card number); 0 is none.
    inline static StoredInt& AccesorieB = GameProgress::instance.AccesorieB;  // "SkinPlayer"
    // The computer fighters' accessory number, read by the weapon chooser.
    inline static int32_t AccesorieR = 0;                    // no key, never changed
    // The computer fighters' skill level for the match being started.
    inline static int32_t AILevel = 1;                       // no key: 2 for boss-mode matches, else 1
    // The chosen colour card's index.
    inline static StoredInt& playerColorSelected = GameProgress::instance.playerColorSelected;  // "ColorPlayer"; 0 is the "Random" card
    // Entry of the arena's enemy list that is the next boss-mode boss (1 to list length - 1).
    inline static StoredInt& bossCount = GameProgress::instance.bossCount;  // "BossCount"
    // Entry of the arena's enemy list that is the duel ladder's next boss.
    inline static StoredInt& bossCountTwoPlayer = GameProgress::instance.bossCountTwoPlayer;  // "BossCountTwoPlayer"
    // The playable character: index into the arena's Players; 0 is the default stick figure.
    inline static StoredInt& PlayerSelected = GameProgress::instance.PlayerSelected;  // "PremiumSkinPlayer"
    // Which decoration set boss-mode maps show; +1 after each won boss match.
    inline static int32_t BossLevelProp = 0;                 // no key
    // The same for the duel ladder's boss levels.
    inline static int32_t BossPropTwoPlayer = 0;             // no key
    // Number of computer fighters in the match being started.
    inline static int32_t VSEnemies = 1;                     // no key
    // The level bar: progress towards the next player level. Units: bar fraction (1 = next level).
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
