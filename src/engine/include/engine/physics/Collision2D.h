#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// A solid contact as one side sees it, handed to OnCollisionEnter2D/Exit2D.
// `collider` is the other shape, `otherCollider` the receiver's own. Pointers
// read as null once their target is destroyed (a handler may destroy anything).
class Collision2D {
public:
    Collider2D* collider() const { return collider_.Get(); }
    Collider2D* otherCollider() const { return otherCollider_.Get(); }
    Rigidbody2D* rigidbody() const { return rigidbody_.Get(); }
    Rigidbody2D* otherRigidbody() const { return otherRigidbody_.Get(); }
    // The other side's object: its body's object when it has a body, else the shape's object.
    GameObject* gameObject() const;
    Transform* transform() const;

    // Contact points at the moment the contact began (none on exit).
    const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const ContactPoint2D& GetContact(int index) const { return contacts_.at(static_cast<size_t>(index)); }
    // Velocity of the other body minus the receiver's, just before the impact.
    Vec2 relativeVelocity() const { return relativeVelocity_; }

private:
    friend class PhysicsWorld;
    friend class PhysicsWorldImpl;
    Handle<Collider2D> collider_;
    Handle<Collider2D> otherCollider_;
    Handle<Rigidbody2D> rigidbody_;
    Handle<Rigidbody2D> otherRigidbody_;
    std::vector<ContactPoint2D> contacts_;
    Vec2 relativeVelocity_;
};

}  // namespace engine
