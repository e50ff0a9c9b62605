#pragma once

#include "state/CustomizationIdentifier.h"

#include <string>
#include <string_view>

// Every key of the settings store, in one place, so that the part that writes a key and the
// part that reads it cannot drift apart in spelling. The keys are the saved game's format:
// changing one loses the players' progress under it (hence "SpecailSkin" stays as it is).
namespace Tumblekin::StoreKeys {

// Game state (CustomConstants), integers unless noted.
inline constexpr std::string_view Cash = "钱";  // coins
inline constexpr std::string_view PlayerLevel = "PlayerLevel";
inline constexpr std::string_view CurrentEXP = "CurrentEXP";  // float
inline constexpr std::string_view CurrentMap = "CurrentMap";
inline constexpr std::string_view MapSequence = "MapSequence";
inline constexpr std::string_view LevelCount = "LevelCount";
inline constexpr std::string_view LevelCount2P = "LevelCount2P";
inline constexpr std::string_view LevelCount3P = "LevelCount3P";
inline constexpr std::string_view LevelCount4P = "LevelCount4P";
inline constexpr std::string_view LevelCountBoss = "LevelCountBoss";
inline constexpr std::string_view LevelCountSurvival = "LevelCountSurvival";
inline constexpr std::string_view LevelCountSurvivalSquidGame = "LevelCountSurvivalSquidGame";
inline constexpr std::string_view LevelCountSurvivalSprunki = "LevelCountSurvivalSprunki";
inline constexpr std::string_view BossCount = "BossCount";
inline constexpr std::string_view BossCountTwoPlayer = "BossCountTwoPlayer";
inline constexpr std::string_view WeaponPlayer = "WeaponPlayer";
inline constexpr std::string_view WeaponEnemy = "WeaponEnemy";
inline constexpr std::string_view SkinPlayer = "SkinPlayer";
inline constexpr std::string_view ColorPlayer = "ColorPlayer";
inline constexpr std::string_view PremiumSkinPlayer = "PremiumSkinPlayer";

// Settings flags: 1 on, anything else off; 1 when absent.
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Vibration = "Vibration";

// Match flow and progression.
inline constexpr std::string_view SpecailSkin = "SpecailSkin";  // 0 or 1, 0 when absent
inline constexpr std::string_view Unlocked3PlayerMode = "Unlocked3PlayerMode";
inline constexpr std::string_view Unlocked4PlayerMode = "Unlocked4PlayerMode";
inline constexpr std::string_view UnlockedBossPlayerMode = "UnlockedBossPlayerMode";
inline constexpr std::string_view UnlockedSurvivalPlayerMode = "UnlockedSurvivalPlayerMode";
inline constexpr std::string_view UnlockedSquidPlayerMode = "UnlockedSquidPlayerMode";
inline constexpr std::string_view UnlockedSprunkiPlayerMode = "UnlockedSprunkiPlayerMode";
inline constexpr std::string_view OpenAdOnStart = "OpenAdOnStart";  // 0 when absent
inline constexpr std::string_view OpenAdShown = "OpenAdShown";      // 0 when absent
// 1 once the player finished a first match: the controls are no longer shown before a fight.
inline constexpr std::string_view ControlsShown = "ControlsShown";
// 1 once a first duel was won: its two players' keys are no longer shown.
inline constexpr std::string_view DuelControlsShown = "DuelControlsShown";
inline constexpr std::string_view LevelsPlayed = "LevelsPlayed";    // written by the developer level jump only

// Adverts and the rating prompt.
inline constexpr std::string_view RATE_KEY = "RATE_KEY";        // 1 when absent
inline constexpr std::string_view GameSession = "GameSession";  // 0 when absent
inline constexpr std::string_view CP_Menu = "CP_Menu";          // read only, 1 when absent

// Shop and loading tips.
inline constexpr std::string_view CurrentTipIndex = "CurrentTipIndex";  // 0 when absent

// Analytics bookkeeping.
inline constexpr std::string_view ByteBrewConstant = "ByteBrewConstant";  // int, launches
inline constexpr std::string_view FirstOpenDate = "FirstOpenDate";        // text, local date and time
inline constexpr std::string_view DayCount = "DayCount";                  // int
inline constexpr std::string_view tROASPrefix = "tROAS";                  // text, decimal amount

// Remaining price of a shop card: "Weapons_" followed by the card's object name, for example.
inline std::string ShopCardKey(CustomizationIdentifier kind, std::string_view cardName) {
    return std::string(ToString(kind)) + "_" + std::string(cardName);
}

// Paid-advert revenue not yet reported, per advert format: "tROAS" followed by the format name.
inline std::string tROASKey(std::string_view advertFormat) {
    return std::string(tROASPrefix) + std::string(advertFormat);
}

}  // namespace Tumblekin::StoreKeys
