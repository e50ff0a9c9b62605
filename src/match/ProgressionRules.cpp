/*
 * Pure functions that turn saved progression values into their next values; the caller stores the
 * results.
 */
#include "match/ProgressionRules.h"
#include "state/ModeTable.h"
#include "state/SaturatingCounter.h"

#include <cmath>

namespace Tumblekin {

ProgressionRules::Experience ProgressionRules::GainExp(int32_t level, float exp, int32_t xp) {
    // An edited save may hold level 0 or less; the curve is taken at level 1 there, not divided by 0.
    const float curveLevel = static_cast<float>(level < 1 ? 1 : level);
    // Ten points at level 1 add e^1 - 1, about 1.72 bars; at level 5 they add only e^0.2 - 1,
    // about 0.22.
    const float gain = std::exp(static_cast<float>(xp) * 0.1f / curveLevel) - 1.0f;
    Experience result{level, exp + gain, false};
    if (result.exp >= 1.0f) {
        SaturatingCounter::Increment(result.level);
        result.exp -= 1.0f;
        result.levelledUp = true;
    }
    return result;
}

int32_t ProgressionRules::NextEnemyWeapon(int32_t weaponR) {
    // Anything outside 0 to 28 restarts at 1, so 29 wraps round.
    int32_t next = weaponR >= 0 && weaponR < 29 ? weaponR + 1 : 1;
    if (next == 3 || next == 24) next += 1;
    // Weapon 1 gives 2, which jumps to 4; weapon 23 gives 24, which the line above made 25.
    if (next == 2) next = 4;
    return next;
}

int32_t ProgressionRules::NextBossIndex(int32_t index, int32_t enemyListLength) {
    // With four entries the order is 1, 2, 3, 1; a negative index also gives 1.
    return index >= 0 && index < enemyListLength - 1 ? index + 1 : 1;
}

bool ProgressionRules::IsSurvival(Constants mode) { return ModeTable::Row(mode).kind == ModeKind::Survival; }

bool ProgressionRules::IsVersus(Constants mode) { return ModeTable::Row(mode).kind == ModeKind::Versus; }

}  // namespace Tumblekin
