/*
 * Gives a Sword a heavier impact and a spinning power hit. Start sets up the sword first, then
 * tunes the impact effect; DriveDuringHit leaves the drive to Sword while Propulsion is positive
 * and turns the head itself otherwise.
 */
#include "weapons/Hammer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "weapons/ImpactEffect.h"

namespace Tumblekin {

void Hammer::Start() {
    Sword::Start();
    if (HeldByHuman()) MoveOneLevelUp();
    if (engine::LineRenderer* bar = chargeBar.Get()) bar->sortingLayer = engine::SortingLayer::Foreground;
    ImpactEffect::Configure(gameObject(), kImpactPush, kImpactRadius);
}

void Hammer::DriveDuringHit() {
    if (Propulsion > 0.0f) {
        Sword::DriveDuringHit();  // spends the bar
        return;
    }
    Propulsion += kSpendPerStep;
    UpdateBar();
    engine::Rigidbody2D* head = rbSword.Get();
    if (!head) return;
    const float push = speed2 * engine::Time::kFixedDeltaTime;
    // The sign of Powerhit.x picks the way round; at 0 no force is added.
    if (Powerhit.x < 0.0f) head->AddRelativeForce({0.0f, push});
    else if (Powerhit.x > 0.0f) head->AddRelativeForce({0.0f, -push});
}

}  // namespace Tumblekin
