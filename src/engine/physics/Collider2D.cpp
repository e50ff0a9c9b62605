/*
 * Connects a collider's life cycle to the physics world and answers shape queries from its Box2D
 * fixtures. Enabling, moving or reactivating it reports a change to the world, while disabling or
 * destroying it takes it out again. OverlapPoint and bounds sync the world first when the shape is
 * marked dirty; IsTouching reads the existing contacts as they stand.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "PhysicsWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

namespace {
PhysicsWorldImpl& World() { return PhysicsWorld::Get().impl(); }
}  // namespace

// OnDestroy makes the same call, so unregistering has to tolerate a collider that is already gone.
Collider2D::~Collider2D() { World().UnregisterCollider(*this); }

void Collider2D::OnEnable() { World().ColliderChanged(*this); }

void Collider2D::OnDisable() { World().RemoveFixtures(*this); }

void Collider2D::OnHierarchyActiveChanged(bool active) {
    // An active hierarchy isn't enough: a disabled or dying collider must not get fixtures back.
    if (active && enabled() && !IsDestroying())
        World().ColliderChanged(*this);
    else
        World().RemoveFixtures(*this);
}

void Collider2D::OnTransformChanged() {
    // While the world writes body poses into transforms, the change comes from physics itself and
    // must not be reported back as an edit.
    if (World().writingPoses() || order_ <= 0) return;
    World().ColliderChanged(*this);
}

void Collider2D::OnDestroy() { World().UnregisterCollider(*this); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Without an attached body yet, the search goes through the object and its parents.
    if (attached_) return attached_;
    return gameObject().GetComponentInParent<Rigidbody2D>(true);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (dirty_) World().Sync();  // a shape changed by code this step
    for (NativeFixture* fixture : fixtures_)
        if (B2(fixture)->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

Rect Collider2D::bounds() const {
    if (dirty_) World().Sync();  // a shape changed by code this step
    if (fixtures_.empty()) {
        Vec2 p = transform().TransformPoint(offset);
        // With no fixtures, the result is an empty rectangle at the offset's world position.
        return {p.x, p.y, 0.0f, 0.0f};
    }
    b2AABB total;
    bool first = true;
    for (NativeFixture* native : fixtures_) {
        b2Fixture* fixture = B2(native);
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
        if (first) {
            // A fresh b2AABB holds no defined values, so the first box is copied and only later
            // ones are merged. Boxes spanning x 0 to 1 and 3 to 4 give x 0 and width 4.
            total = box;
            first = false;
        } else {
            total.Combine(box);
        }
    }
    return {total.lowerBound.x, total.lowerBound.y, total.upperBound.x - total.lowerBound.x,
            total.upperBound.y - total.lowerBound.y};
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (fixtures_.empty() || other.fixtures_.empty()) return false;
    b2Body* host = B2(hostBody_);
    for (b2ContactEdge* edge = host->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // Box2D keeps a contact as soon as bounding boxes overlap, so the shapes themselves may
        // still be apart.
        if (!contact->IsTouching()) continue;
        auto* a = reinterpret_cast<const Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<const Collider2D*>(contact->GetFixtureB()->GetUserData().pointer);
        // Either collider can be fixture A, so both orders are checked.
        if ((a == this && b == &other) || (a == &other && b == this)) return true;
    }
    return false;
}

}  // namespace engine
