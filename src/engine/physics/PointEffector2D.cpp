/*
 * Gives a force field its centre and reach in world units, and keeps the component listed with the
 * physics world while it is enabled. A positive radius makes the field stand on its own; otherwise
 * both values come from a circle collider on the same object. Unregistering can happen more than
 * once for one effector: on disable, on destroy and in the destructor.
 */
#include "engine/physics/PointEffector2D.h"

#include <algorithm>
#include <cmath>

#include "PhysicsWorldImpl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorldImpl& World() { return PhysicsWorld::Get().impl(); }

const ComponentRegistration<PointEffector2D> kPointEffector2D("PointEffector2D", [](auto& f) {
    f.Field("forceMagnitude", &PointEffector2D::forceMagnitude)
        .Field("radius", &PointEffector2D::radius)
        .Field("colliderMask", &PointEffector2D::colliderMask);
});

float LargerScale(const Transform& transform) {
    Vec3 scale = transform.lossyScale();
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}
}  // namespace

PointEffector2D::~PointEffector2D() { World().UnregisterEffector(*this); }

Vec2 PointEffector2D::center() const {
    if (radius <= 0.0f)
        if (auto* circle = GetComponent<CircleCollider2D>()) return transform().TransformPoint(circle->offset);
    return transform().position().xy();
}

// A switched-off circle is no field: the blast that stops growing stops pushing.
float PointEffector2D::worldRadius() const {
    // The larger axis wins and its sign is dropped: radius 2 on an object scaled (3, -1.5) reaches
    // 2 * 3 = 6.
    if (radius > 0.0f) return radius * LargerScale(transform());
    auto* circle = GetComponent<CircleCollider2D>();
    if (!circle || !circle->enabled()) return 0.0f;
    return circle->radius * LargerScale(transform());
}

void PointEffector2D::OnEnable() { World().RegisterEffector(*this); }
void PointEffector2D::OnDisable() { World().UnregisterEffector(*this); }
void PointEffector2D::OnDestroy() { World().UnregisterEffector(*this); }

}  // namespace engine
