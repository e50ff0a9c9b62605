#include "state/CustomConstants.h"

#include "engine/storage/Prefs.h"
#include "state/StoreKeys.h"

#include <stdexcept>
#include <string>

namespace Tumblekin {
namespace {

int32_t LoadInt(std::string_view key, int32_t current) { return engine::Prefs::GetInt(key, current); }

// Only a stored 1 means on; any other stored number switches the setting off.
bool LoadFlag(std::string_view key, bool current) { return engine::Prefs::GetInt(key, current ? 1 : 0) == 1; }

}  // namespace

void CustomConstants::LoadData() {
    mapSelected = LoadInt(StoreKeys::CurrentMap, mapSelected);
    cash = LoadInt(StoreKeys::Cash, cash);
    weaponB = LoadInt(StoreKeys::WeaponPlayer, weaponB);
    weaponR = LoadInt(StoreKeys::WeaponEnemy, weaponR);
    AccesorieB = LoadInt(StoreKeys::SkinPlayer, AccesorieB);
    playerColorSelected = LoadInt(StoreKeys::ColorPlayer, playerColorSelected);
    bossCount = LoadInt(StoreKeys::BossCount, bossCount);
    bossCountTwoPlayer = LoadInt(StoreKeys::BossCountTwoPlayer, bossCountTwoPlayer);
    isSoundOn = LoadFlag(StoreKeys::Sound, isSoundOn);
    isMusicOn = LoadFlag(StoreKeys::Music, isMusicOn);
    isVibrationOn = LoadFlag(StoreKeys::Vibration, isVibrationOn);
    PlayerSelected = LoadInt(StoreKeys::PremiumSkinPlayer, PlayerSelected);
    playerLevel = LoadInt(StoreKeys::PlayerLevel, playerLevel);
    currentExp = engine::Prefs::GetFloat(StoreKeys::CurrentEXP, currentExp);
    levelCount = LoadInt(StoreKeys::LevelCount, levelCount);
    levelCount2P = LoadInt(StoreKeys::LevelCount2P, levelCount2P);
    levelCount3P = LoadInt(StoreKeys::LevelCount3P, levelCount3P);
    levelCount4P = LoadInt(StoreKeys::LevelCount4P, levelCount4P);
    levelCountBoss = LoadInt(StoreKeys::LevelCountBoss, levelCountBoss);
    levelCountSurvival = LoadInt(StoreKeys::LevelCountSurvival, levelCountSurvival);
    levelCountSurvivalSquidGame = LoadInt(StoreKeys::LevelCountSurvivalSquidGame, levelCountSurvivalSquidGame);
    levelCountSurvivalSprunki = LoadInt(StoreKeys::LevelCountSurvivalSprunki, levelCountSurvivalSprunki);
    mapSequence = LoadInt(StoreKeys::MapSequence, mapSequence);
}

void CustomConstants::SaveSettingsData() {
    engine::Prefs::SetInt(StoreKeys::Sound, isSoundOn ? 1 : 0);
    engine::Prefs::SetInt(StoreKeys::Music, isMusicOn ? 1 : 0);
    engine::Prefs::SetInt(StoreKeys::Vibration, isVibrationOn ? 1 : 0);
}

int32_t& CustomConstants::LevelCounterOf(Constants mode) {
    switch (mode) {
        case Constants::Sprunki: return levelCountSurvivalSprunki;
        case Constants::SquidGame: return levelCountSurvivalSquidGame;
        case Constants::BossMode: return levelCountBoss;
        case Constants::SurvivalMode: return levelCountSurvival;
        case Constants::ThreePlayerMode: return levelCount3P;
        case Constants::FourPlayerMode: return levelCount4P;
        case Constants::TwoPlayerMode: return levelCount2P;
        case Constants::MainMenu: break;
    }
    throw std::out_of_range("no level counter for mode " + std::string(ToString(mode)));
}

std::optional<std::string_view> CustomConstants::UnlockedKeyOf(Constants mode) {
    switch (mode) {
        case Constants::Sprunki: return StoreKeys::UnlockedSprunkiPlayerMode;
        case Constants::SquidGame: return StoreKeys::UnlockedSquidPlayerMode;
        case Constants::BossMode: return StoreKeys::UnlockedBossPlayerMode;
        case Constants::SurvivalMode: return StoreKeys::UnlockedSurvivalPlayerMode;
        case Constants::ThreePlayerMode: return StoreKeys::Unlocked3PlayerMode;
        case Constants::FourPlayerMode: return StoreKeys::Unlocked4PlayerMode;
        case Constants::TwoPlayerMode:
        case Constants::MainMenu: break;
    }
    return std::nullopt;
}

void CustomConstants::ResetToStartValues() {
    isTestingInProgress = false;
    isSoundOn = true;
    isMusicOn = true;
    isVibrationOn = true;
    survivalMode = false;
    IsBossLevel = false;
    skinColorPlayer = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    skinColorEnemy = {1.0f, 0.0f, 1.0f, 1.0f};
    cash = 50;
    playerLevel = 1;
    mapSelected = 0;
    mapSequence = 1;
    levelCount = 1;
    levelCount2P = 1;
    levelCount3P = 1;
    levelCount4P = 1;
    levelCountBoss = 1;
    levelCountSurvival = 1;
    levelCountSurvivalSquidGame = 1;
    levelCountSurvivalSprunki = 1;
    weaponB = 1;
    weaponR = 0;
    AccesorieB = 0;
    AccesorieR = 0;
    AILevel = 1;
    playerColorSelected = 1;
    bossCount = 1;
    bossCountTwoPlayer = 1;
    PlayerSelected = 0;
    BossLevelProp = 0;
    BossPropTwoPlayer = 0;
    VSEnemies = 1;
    currentExp = 0.0f;
}

}  // namespace Tumblekin
