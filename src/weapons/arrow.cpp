/*
 * Turns an arrow along its velocity until the first contact, which locks its rotation and starts a
 * countdown. At 1 the countdown hides the arrow and places its explosion.
 */
#include "weapons/arrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {

void arrow::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
}

void arrow::OnEnable() { HasTouch = false; }

void arrow::FixedUpdate() {
    TimeDestroy -= 1;
    engine::Rigidbody2D* body = rb.Get();
    if (TimeDestroy == 1) {
        gameObject().SetActive(false);
        // Lifts the rotation lock set at the hit, which would otherwise still hold when the arrow
        // is used again.
        if (body) body->constraints = engine::RigidbodyConstraints2D::None;
        if (engine::GameObject* blast = shootExplosion.Get(); blast && !blast->activeInHierarchy()) {
            EffectObjects::PlaceAt(blast, transform());
            blast->SetActive(true);
        }
        return;
    }
    if (!HasTouch && body) {
        const engine::Vec2 v = body->velocity();
        // Flying straight up gives 90 degrees, less the default angleRot of 90, so rotation 0.
        body->SetRotation(std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg - angleRot);
    }
}

void arrow::OnCollisionEnter2D(engine::Collision2D& /*collision*/) {
    if (HasTouch) return;
    HasTouch = true;
    if (TimeDestroy <= 0) TimeDestroy = kStuckSteps;
    if (engine::Rigidbody2D* body = rb.Get()) body->AddConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
}

}  // namespace Tumblekin
