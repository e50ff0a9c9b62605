/*
 * Grows a blast step by step until it touches a fighter, then turns its shape off and holds its
 * size for a while. Collisions and triggers both lead to Touch, where STOP lets one touch count
 * per activation; OnEnable resets the state for reuse.
 */
#include "weapons/explosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

const LayerByName& kSide1Body = LayerByName::kSideOneBody;
const LayerByName& kSide2Body = LayerByName::kSideTwoBody;
constexpr int kPassThrough = 20;

}  // namespace

void explosion::Awake() {
    if (!collision) collision = GetComponent<engine::CircleCollider2D>();
}

void explosion::Start() {
    startSize_ = taille;
    started_ = true;
}

// A blast is reused: each time it goes off again it starts small, with its shape on.
void explosion::OnEnable() {
    // Until Start has saved the size, startSize_ is 0 and would overwrite taille.
    if (!started_) return;
    taille = startSize_;
    STOP = false;
    timeToReset = 1;
    if (engine::CircleCollider2D* shape = collision.Get()) shape->SetEnabled(true);
}

void explosion::FixedUpdate() {
    // From 200 the counter needs 199 steps to reach 1; growth then resumes with the shape still
    // off.
    if (timeToReset < 2) {
        transform().SetLocalScale({taille, taille, taille});
        taille += 1.0f;
    } else {
        timeToReset -= 1;
    }
}

void explosion::Touch(int otherLayer, bool throughSensor) {
    if (STOP) return;
    // Layer 20 counts only through a trigger, not in a solid collision.
    const bool fighter = otherLayer == kSide1Body || otherLayer == kSide2Body || (throughSensor && otherLayer == kPassThrough);
    if (!fighter) return;
    if (engine::CircleCollider2D* shape = collision.Get()) shape->SetEnabled(false);
    STOP = true;
    timeToReset = kHoldSteps;
}

void explosion::OnCollisionEnter2D(engine::Collision2D& contact) {
    if (engine::GameObject* other = contact.gameObject()) Touch(other->layer(), false);
}

void explosion::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other.gameObject().layer(), true); }

}  // namespace Tumblekin
