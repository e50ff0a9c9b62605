/*
 * Times the running match on each physics step and, past the limit, shows the banner and drains
 * the player and the active enemies alike. Any step outside a running, non-survival match resets
 * the clock and hides the banner, so the next match counts from zero.
 */
#include "match/SuddenDeath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

void DrainFighter(const engine::Handle<Player>& fighter, float damage) {
    if (Player* p = fighter.Get())
        if (barre* bar = p->healthBar.Get()) bar->ReduceHp(damage);
}

}  // namespace

void SuddenDeath::FixedUpdate() {
    const CustomGameManager* manager = CustomGameManager::Existing();
    if (!manager || !manager->gameStarted || manager->isGameOver || CustomConstants::survivalMode) {
        Reset();
        return;
    }
    elapsed += engine::Time::deltaTime();
    if (!Running()) return;
    if (engine::GameObject* shown = banner.Get(); shown && !shown->activeSelf()) shown->SetActive(true);
    // With the default numbers a full bar lasts 55 s without other damage, so the fight ends by
    // about 120 + 55 = 175 s.
    Drain(drainPerSecond * engine::Time::deltaTime());
}

void SuddenDeath::Reset() {
    elapsed = 0.0f;
    if (engine::GameObject* shown = banner.Get(); shown && shown->activeSelf()) shown->SetActive(false);
}

// Invincible bars (a boss's, say) ignore the drain, and then the human's bar decides the match.
void SuddenDeath::Drain(float damage) {
    const GameBegin* arena = GameBegin::instance.Get();
    if (!arena) return;
    DrainFighter(arena->Player1, damage);
    // Both sides lose the same amount per step, which keeps the gap between their bars.
    for (const engine::Handle<Player>& enemy : arena->activeStickmanEnemies) DrainFighter(enemy, damage);
}

}  // namespace Tumblekin
