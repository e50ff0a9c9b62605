/*
 * Ties a joint component's life cycle to the physics world: enabling or activating marks it for
 * building at the next sync, disabling drops the native joint, and destruction takes it off the
 * world's list. While a native joint exists its reactions are read live; otherwise the last stored
 * values are returned.
 */
#include "engine/physics/Joint2D.h"

#include "PhysicsWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

namespace {
PhysicsWorldImpl& World() { return PhysicsWorld::Get().impl(); }
constexpr float kStepRate = 50.0f;  // reactions are per fixed step of 0.02 s
}  // namespace

Joint2D::~Joint2D() { World().UnregisterJoint(*this); }

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

Vec2 Joint2D::reactionForce() const {
    if (!native_) return lastReactionForce_;
    return FromB2(B2(native_)->GetReactionForce(kStepRate));
}

float Joint2D::reactionTorque() const {
    if (!native_) return lastReactionTorque_;
    return B2(native_)->GetReactionTorque(kStepRate);
}

void Joint2D::OnEnable() { World().JointChanged(*this); }

void Joint2D::OnDisable() { World().RemoveJoint(*this); }

void Joint2D::OnHierarchyActiveChanged(bool active) {
    // An active object is not enough: a joint that is itself disabled has to stay out of the
    // world.
    if (active && enabled() && !IsDestroying())
        World().JointChanged(*this);
    else
        World().RemoveJoint(*this);
}

void Joint2D::OnDestroy() { World().UnregisterJoint(*this); }

}  // namespace engine
