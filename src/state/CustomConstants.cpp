/*
 * Forwards loading and saving to the single GameProgress instance and looks up per-mode data in
 * ModeTable.
 */
#include "state/CustomConstants.h"

#include "state/StoreKeys.h"

#include <stdexcept>
#include <string>

namespace Tumblekin {

void CustomConstants::LoadData() { GameProgress::instance.Load(); }

void CustomConstants::LoadAtSceneStart() { GameProgress::instance.LoadOnceThenPutBackUnsaved(); }

void CustomConstants::SaveSettingsData() { GameProgress::instance.SaveSettings(); }

StoredInt& CustomConstants::LevelCounterOf(Constants mode) {
    // A pointer to a member of GameProgress; it is null for a mode without a counter.
    StoredInt GameProgress::*counter = ModeTable::Row(mode).levelCounter;
    if (!counter) throw std::out_of_range("no level counter for mode " + std::string(ToString(mode)));
    return GameProgress::instance.*counter;
}

std::optional<std::string_view> CustomConstants::UnlockedKeyOf(Constants mode) {
    const std::string_view key = ModeTable::Row(mode).unlockedKey;
    if (key.empty()) return std::nullopt;
    return key;
}

// GameProgress resets the stored fields. The values below repeat the initialisers in the header,
// so a field without a key that is added or changed there must be updated here too.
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
