/*
 * Runs loading, putting back and resetting through one list of the saved values, and remembers
 * which store was last read.
 */
#include "state/GameProgress.h"

#include "engine/storage/Prefs.h"

namespace Tumblekin {

template <class Visit>
void GameProgress::ForEachValue(Visit visit) {
    // A stored member left out of this list would be neither loaded, put back nor reset.
    visit(mapSelected);
    visit(cash);
    visit(weaponB);
    visit(weaponR);
    visit(AccesorieB);
    visit(playerColorSelected);
    visit(bossCount);
    visit(bossCountTwoPlayer);
    visit(isSoundOn);
    visit(isMusicOn);
    visit(isVibrationOn);
    visit(PlayerSelected);
    visit(playerLevel);
    visit(currentExp);
    visit(levelCount);
    visit(levelCount2P);
    visit(levelCount3P);
    visit(levelCount4P);
    visit(levelCountBoss);
    visit(levelCountSurvival);
    visit(levelCountSurvivalSquidGame);
    visit(levelCountSurvivalSprunki);
    visit(mapSequence);
}

void GameProgress::Load() {
    ForEachValue([](auto& value) { value.Load(); });
    loadedFrom_ = &engine::Prefs::Store();
}

void GameProgress::LoadOnceThenPutBackUnsaved() {
    // Comparing addresses makes a change of store trigger a full load.
    if (loadedFrom_ != &engine::Prefs::Store()) {
        Load();
        return;
    }
    ForEachValue([](auto& value) { value.PutBackUnsaved(); });
}

void GameProgress::SaveSettings() {
    // Assigning a switch to itself is what writes its key.
    isSoundOn = isSoundOn.Get();
    isMusicOn = isMusicOn.Get();
    isVibrationOn = isVibrationOn.Get();
}

void GameProgress::ResetToStartValues() {
    ForEachValue([](auto& value) { value.ResetToStart(); });
    // No store has a null address, so the next LoadOnceThenPutBackUnsaved must load.
    loadedFrom_ = nullptr;
}

}  // namespace Tumblekin
