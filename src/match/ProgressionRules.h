#pragma once

#include <cstdint>

#include "state/Constants.h"

namespace Tumblekin {

// The arithmetic of progression, apart from who shows or stores what: the game manager applies
// these to the saved state after every match and every skipped level.
class ProgressionRules {
public:
    ProgressionRules() = delete;

    struct Experience {
        // The player level after the gain.
        int32_t level;
        // The level bar after the gain: 1 is a full bar (may be 1 or more, see GainExp). Units: bar fraction.
        float exp;
        // True when this gain reached a new level.
        bool levelledUp;
    };
    // One gain of `xp` points at `level`. The curve flattens as the level rises, and at most one
    // level is gained per call, so a big gain may leave the bar at 1 or more until the next one.
    // Single precision on purpose: the saved bar must match what earlier versions saved.
    static Experience GainExp(int32_t level, float exp, int32_t xp);

    // The computer fighters' weapon after a won or skipped level. The rotation never lands on
    // weapons 2, 3 or 24, and the stored 0 of a first run becomes 1.
    static int32_t NextEnemyWeapon(int32_t weaponR);

    // The next boss of a rotation over entries 1 .. enemyListLength - 1 of the arena's enemy list;
    // entry 0 is the ordinary enemy and is never a boss.
    static int32_t NextBossIndex(int32_t index, int32_t enemyListLength);

    // Survival modes end only when the player falls and pay per kill.
    static bool IsSurvival(Constants mode);
    // The modes with a skip button and a level counter of their own that a skip advances.
    static bool IsVersus(Constants mode);
    // Every fifth level of the duel ladder is a boss level.
    static bool IsBossLevelOfDuel(int32_t levelCount2P) { return levelCount2P % 5 == 0; }
};

}  // namespace Tumblekin
