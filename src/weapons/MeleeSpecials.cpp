/*
 * Stateless helpers that the weapons' specials combine, typically FireFrom to place and show an
 * effect object and then Impulse to throw it. Missing objects, sprites and bodies are skipped
 * quietly, so a weapon can pass on a handle's Get() without checking it. The result of Registry
 * can be null and has to be tested by the caller.
 */
#include "weapons/MeleeSpecials.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {

void MeleeSpecials::Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// An object that is switched on under a hidden parent counts as inactive.
bool MeleeSpecials::IsActive(const Object& object) {
    engine::GameObject* live = object.Get();
    return live && live->activeInHierarchy();
}

void MeleeSpecials::Paint(engine::SpriteRenderer* sprite, engine::Color colour) {
    if (sprite) sprite->color = colour;
}

// Touches the rotation flag alone, so position constraints survive; ClearConstraints drops those
// too.
void MeleeSpecials::FreezeRotation(engine::Rigidbody2D* body, bool frozen) {
    if (!body) return;
    if (frozen) body->AddConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
    else body->RemoveConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
}

void MeleeSpecials::ClearConstraints(engine::Rigidbody2D* body) {
    if (body) body->constraints = engine::RigidbodyConstraints2D::None;
}

void MeleeSpecials::Impulse(engine::GameObject* object, engine::Vec2 impulse) {
    if (!object) return;
    if (auto* body = object->GetComponent<engine::Rigidbody2D>()) body->AddForce(impulse, engine::ForceMode2D::Impulse);
}

void MeleeSpecials::RelativeImpulse(engine::GameObject* object, engine::Vec2 impulse) {
    if (!object) return;
    if (auto* body = object->GetComponent<engine::Rigidbody2D>())
        body->AddRelativeForce(impulse, engine::ForceMode2D::Impulse);
}

// A reused effect object may still carry speed from its last throw, which would add to the next
// impulse; call this between FireFrom and Impulse.
void MeleeSpecials::StopBody(engine::GameObject* object) {
    if (!object) return;
    if (auto* body = object->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({});
}

void MeleeSpecials::MoveAlongOwnX(engine::GameObject* object, float distance) {
    if (object) object->transform().Translate(object->transform().right() * distance);
}

void MeleeSpecials::FireFrom(engine::GameObject* object, const engine::Transform& weapon) {
    if (!object) return;
    // Placed before it is switched on, so whatever runs on enabling already finds it at the
    // weapon.
    EffectObjects::PlaceAt(object, weapon);
    object->SetActive(true);
}

void MeleeSpecials::TakeFromRegistry(Object& field, const Object& registryObject) {
    // An empty registry entry leaves the weapon's own object in place.
    if (registryObject) field = registryObject;
}

void MeleeSpecials::TakeFromRegistry(std::vector<Object>& field, const std::vector<Object>& registryObjects) {
    // The list is replaced as a whole, never merged entry by entry.
    if (!registryObjects.empty()) field = registryObjects;
}

CustomEffectsManager* MeleeSpecials::Registry() { return CustomEffectsManager::instance.Get(); }

engine::Transform* MeleeSpecials::FighterRoot(Player* fighter) {
    return fighter ? &fighter->transform() : nullptr;
}

void MeleeSpecials::AttachToLimb(engine::HingeJoint2D& hinge, engine::Rigidbody2D* limb) {
    if (limb) {
        // A limb's box runs along its local y axis with the free end below.
        float half = 0.0f;
        // A box 2 high gives half = 1 and the limb end at local (0, -1). Without a box half stays
        // 0 and the limb's origin is used.
        if (auto* box = limb->GetComponent<engine::BoxCollider2D>()) half = box->size.y * 0.5f;
        const engine::Vec2 limbEnd = limb->transform().TransformPoint({0.0f, -half});
        // Moves the piece by the world gap between anchor and limb end: anchor (1, 2) and end (3,
        // 1) give a shift of (2, -1). Done before connecting, so the joint does not begin
        // stretched.
        hinge.transform().Translate(limbEnd - hinge.transform().TransformPoint(hinge.anchor));
    }
    // Also reached with a null limb: the piece is then switched on where it stands, with no
    // connected body.
    hinge.connectedBody = limb;
    hinge.gameObject().SetActive(true);
}

// The result lies between -180 and 180: an aim of (0, 1) gives 90 and (0, -1) gives -90.
float MeleeSpecials::AimAngle(engine::Vec2 aim) { return std::atan2(aim.y, aim.x) * engine::Mathf::Rad2Deg; }

}  // namespace Tumblekin
