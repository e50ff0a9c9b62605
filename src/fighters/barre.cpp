/*
 * Keeps a fighter's health, draws it as a bar and turns its loss into a defeat. ReduceHp only
 * lowers Hp; the next physics step notices that it has run out, handles the defeat and then draws
 * the bar. In survival the defeat is handed to the survival manager; otherwise it may end the
 * match, depending on the side that fell and the opponents left. STOP and the manager's isGameOver
 * keep later steps from repeating it.
 */
#include "fighters/barre.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/CustomExpressionEnemy.h"
#include "fighters/CustomPlayerDeathEffect.h"
#include "fighters/FighterHaptics.h"
#include "fighters/Player.h"
#include "fighters/cameraDualJoystick.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "match/SurvivalManager.h"
#include "match/endgame.h"

namespace Tumblekin {
namespace {

bool MatchIsOver() {
    CustomGameManager* manager = CustomGameManager::Existing();
    return manager && manager->isGameOver;
}

}  // namespace

void barre::Start() {
    TimeDisappeair = 100;
    // Taken once here because LayOut rewrites the whole scale every step.
    HeightBarre = transform().localScale().y;
    player = GetComponentInParent<Player>(true);
}

void barre::FixedUpdate() {
    if (HpMemo != Hp) TimeDisappeair = 100;
    HpMemo = Hp;
    // Comes before LayOut so that, while the match is on, an overshoot such as -0.2 is drawn as 0
    // and not as a negative width.
    if (Hp <= 0.0f) HandleGameOver();
    LayOut();
}

// A bar of unit width keeps its left end at -0.5 while it shrinks; the narrow bar of the crowded
// modes is placed from the width drawn in the previous step.
void barre::LayOut() {
    const engine::GameObject* background = RedBar.Get();
    const bool narrow = background && background->transform().localScale().x == kNarrowBar;
    // With Hp 0.6 a unit bar sits at 0.3 - 0.5 = -0.2 and so spans -0.5 to 0.1.
    const float offset = narrow ? (transform().localScale().x - kNarrowBar) * 0.5f : Hp * 0.5f - 0.5f;
    transform().SetLocalPosition({offset, 0.0f, 0.0f});
    transform().SetLocalScale({Hp, HeightBarre, 0.0f});
}

void barre::ReduceHp(float damage) {
    if (!Invincible) Hp -= damage;
}

void barre::DisableInvinvibility() { Invincible = false; }

void barre::HandleGameOver() {
    if (MatchIsOver()) return;
    Hp = 0.0f;
    if (STOP || MatchIsOver()) return;
    // With Hp left at 0 every later step comes back here; this latch lets the defeat run once.
    STOP = true;
    if (SurvivalModeOff) {
        RegularDefeat();
    } else {
        SurvivalDefeat();
    }
}

void barre::SurvivalDefeat() {
    SwitchCollisionsOff();
    PlayDeathEffect();
    FighterHaptics::VibratePop();
    if (SurvivalManager* survival = SurvivalManager::instance.Get()) survival->OnEnemyDeath();
}

void barre::RegularDefeat() {
    Player* fighter = player.Get();
    GameBegin* arena = GameBegin::instance.Get();
    if (arena && fighter && fighter->Head) {
        if (cameraDualJoystick* camera = arena->mainCamera.Get()) camera->RemoveTarget(&fighter->Head->transform());
    }
    PlayDeathEffect();
    FighterHaptics::VibratePop();
    // The delay keeps the fighter in place for the death effect and for the opponent count below,
    // which still needs it.
    if (fighter) engine::Destroy(&fighter->transform().root()->gameObject(), kRemovalDelaySeconds);
    // A fallen opponent ends the match only when none are left; a defeat on the other side ends it
    // at once.
    if (playerOne && !CountDefeatedOpponent()) return;
    EndMatch();
}

// True when the match ends with this opponent: it was the last one still fighting.
bool barre::CountDefeatedOpponent() {
    Player* fighter = player.Get();
    if (!fighter) return false;
    SwitchCollisionsOff();
    GameBegin* arena = GameBegin::instance.Get();
    if (!arena) return true;
    // The counter, not the list, decides the result: from three opponents, the first defeat leaves
    // 2 and the match goes on.
    arena->activeEnemies -= 1;
    auto& opponents = arena->activeStickmanEnemies;
    opponents.erase(std::remove_if(opponents.begin(), opponents.end(),
                                   [fighter](const engine::Handle<Player>& p) { return p.Get() == fighter; }),
                    opponents.end());
    return arena->activeEnemies <= 0;
}

// Once the match is decided nothing else may be killed, so every defeat zone stands down.
void barre::EndMatch() {
    for (endgame* zone : engine::FindObjectsOfType<endgame>(true)) {
        zone->STOP = true;
        if (auto* shape = zone->GetComponent<engine::Collider2D>()) shape->SetEnabled(false);
    }
    // playerOne is the flag of the fallen side: true means an opponent lost, so the enemy face
    // shows Lose.
    CustomGameManager::Instance()->OnGameOver(playerOne);
    if (CustomExpressionEnemy* face = CustomExpressionEnemy::instance.Get())
        face->ChangeCurrentState(playerOne ? EmotionalState::Lose : EmotionalState::Win);
}

void barre::SwitchCollisionsOff() {
    Player* fighter = player.Get();
    if (!fighter) return;
    for (auto& shape : fighter->AllRigidbodyColliders)
        if (engine::Collider2D* collider = shape.Get()) collider->SetEnabled(false);
}

void barre::PlayDeathEffect() {
    Player* fighter = player.Get();
    if (!fighter) return;
    if (auto* effect = fighter->GetComponentInChildren<CustomPlayerDeathEffect>(true)) effect->PlayDeathEffect();
}

}  // namespace Tumblekin
