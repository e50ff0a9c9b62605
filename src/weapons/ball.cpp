/*
 * Counts down from a ball's first contact, then hides it and shows its explosion unless it is
 * violet or that explosion is still active.
 */
#include "weapons/ball.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {

void ball::OnEnable() { TimeDestroy = 0; }

void ball::FixedUpdate() {
    const int before = TimeDestroy;
    TimeDestroy -= 1;
    // From 5 the ball goes on the fourth step, from 2 on the first; in flight the count is
    // negative and never matches.
    if (before != 2) return;
    gameObject().SetActive(false);
    engine::GameObject* blast = shootExplosion.Get();
    if (IsViolet || !blast || blast->activeInHierarchy()) return;
    EffectObjects::PlaceAt(blast, transform());
    blast->SetActive(true);
}

void ball::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (TimeDestroy > 0) return;
    engine::GameObject* other = collision.gameObject();
    if (InstantDestroy) TimeDestroy = 2;
    else if (other && other->CompareTag("arme")) TimeDestroy = 4;
    else TimeDestroy = 5;
}

}  // namespace Tumblekin
