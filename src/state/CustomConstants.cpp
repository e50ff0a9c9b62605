#include "state/CustomConstants.h"

#include "state/StoreKeys.h"

#include <stdexcept>
#include <string>

namespace Tumblekin {

void CustomConstants::LoadData() { GameProgress::instance.Load(); }

void CustomConstants::LoadAtSceneStart() { GameProgress::instance.LoadOnceThenPutBackUnsaved(); }

void CustomConstants::SaveSettingsData() { GameProgress::instance.SaveSettings(); }

StoredInt& CustomConstants::LevelCounterOf(Constants mode) {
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
    GameProgress::instance.ResetToStartValues();
    isTestingInProgress = false;
    survivalMode = false;
    IsBossLevel = false;
    skinColorPlayer = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    skinColorEnemy = {1.0f, 0.0f, 1.0f, 1.0f};
    AccesorieR = 0;
    AILevel = 1;
    BossLevelProp = 0;
    BossPropTwoPlayer = 0;
    VSEnemies = 1;
}

}  // namespace Tumblekin
