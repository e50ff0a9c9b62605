/*
 * Gathers the fighter's body references into two parallel arrays when it awakes, pairing each body
 * with the collider on its object.
 */
#include "fighters/Player.h"

#include "fighters/PlayerDirection.h"
#include "fighters/barre.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Jambe.h"

namespace Tumblekin {
namespace {

engine::Collider2D* ShapeOf(engine::Rigidbody2D* body) {
    return body ? body->gameObject().GetComponent<engine::Collider2D>() : nullptr;
}

}  // namespace

void Player::Awake() { CollectBodies(); }

void Player::CollectBodies() {
    engine::Rigidbody2D* thigh1 = Thigh1 ? Thigh1->rb.Get() : nullptr;
    engine::Rigidbody2D* thigh2 = Thigh2 ? Thigh2->rb.Get() : nullptr;
    // Jambe may not fill rb until its Start, which runs after this Awake, so the body is looked up
    // directly.
    if (Thigh1 && !thigh1) thigh1 = Thigh1->gameObject().GetComponent<engine::Rigidbody2D>();
    if (Thigh2 && !thigh2) thigh2 = Thigh2->gameObject().GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* bodies[] = {Head.Get(),  Hand1.Get(), Hand2.Get(),  Arm1.Get(), Arm2.Get(), Foot1.Get(),
                                     Foot2.Get(), Torso1.Get(), Torso2.Get(), thigh1,     thigh2};
    // Clearing first lets CollectBodies run again without duplicates.
    AllRigidBodies.clear();
    AllRigidbodyColliders.clear();
    for (engine::Rigidbody2D* body : bodies) {
        // Missing bodies still add empty entries, so indices hold: Torso1 stays at 7 even without
        // Hand2.
        AllRigidBodies.emplace_back(body);
        AllRigidbodyColliders.emplace_back(ShapeOf(body));
    }
}

}  // namespace Tumblekin
