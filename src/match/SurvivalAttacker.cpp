/*
 * Watches the fighter's health bar on each physics step and, once it reports defeat, switches off
 * the colliders and schedules the object's removal.
 */
#include "match/SurvivalAttacker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "fighters/Player.h"
#include "fighters/barre.h"

namespace Tumblekin {

void SurvivalAttacker::Start() {
    fighter_ = GetComponent<Player>();
    if (!fighter_) engine::Log::Error("SurvivalAttacker on \"" + gameObject().Path() + "\": no Player on the same object");
}

void SurvivalAttacker::FixedUpdate() {
    // The object lives on for corpseSeconds and keeps getting steps, so this latch stops the
    // removal from being scheduled again.
    if (beaten_) return;
    Player* fighter = fighter_.Get();
    // Without a Player or a bar the attacker never counts as beaten.
    barre* bar = fighter ? fighter->healthBar.Get() : nullptr;
    if (bar && bar->STOP) OnBeaten();
}

void SurvivalAttacker::OnBeaten() {
    beaten_ = true;
    // The bar already switched the eleven bodies off; the weapon is still sharp.
    for (engine::Collider2D* shape : GetComponentsInChildren<engine::Collider2D>(true)) shape->SetEnabled(false);
    engine::Destroy(&gameObject(), corpseSeconds);
}

}  // namespace Tumblekin
