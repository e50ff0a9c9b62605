/*
 * Puts a weapon on a fighter in two steps: the whole weapon is moved, then its joint is tied to a
 * limb's body. Which limb depends on whether a `Pied` is found in the weapon.
 */
#include "weapons/WeaponMount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Pied.h"
#include "fighters/Player.h"

namespace Tumblekin {
namespace {

// The far end of a limb segment: its box runs along its local y axis, the free end below.
engine::Vec2 LimbEnd(engine::Rigidbody2D& limb) {
    // Stays 0 without a box, which gives the limb's own origin; a box 0.8 tall gives the local
    // point (0, -0.4).
    float half = 0.0f;
    if (auto* box = limb.GetComponent<engine::BoxCollider2D>()) half = box->size.y * 0.5f;
    return limb.transform().TransformPoint({0.0f, -half});
}

}  // namespace

bool WeaponMount::IsFootWorn(const engine::GameObject& weapon) { return weapon.GetComponentInChildren<Pied>(true); }

bool WeaponMount::Attach(engine::GameObject& weapon, Player& fighter) {
    auto* joint = weapon.GetComponentInChildren<engine::Joint2D>(true);
    if (!joint) return false;
    engine::Rigidbody2D* limb = IsFootWorn(weapon) ? fighter.Foot1.Get() : fighter.Hand1.Get();
    if (auto* hinge = dynamic_cast<engine::HingeJoint2D*>(joint); hinge && limb) {
        engine::Transform& held = hinge->transform();
        const engine::Vec2 offset = LimbEnd(*limb) - held.TransformPoint(hinge->anchor);
        // Moving the root carries the joint with it, so the anchor is in place before the bodies
        // are connected.
        weapon.transform().Translate(offset);
    }
    // Still runs when the move was skipped.
    joint->connectedBody = limb;
    return true;
}

}  // namespace Tumblekin
