/*
 * Hands over a polygon collider's outline as local points moved by the collider's offset, and
 * registers its fields by name together with those it shares with other colliders.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "PhysicsWorldImpl.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace {
const ComponentRegistration<PolygonCollider2D> kPolygonCollider2D("PolygonCollider2D", [](auto& f) {
    f.Field("isTrigger", physics_detail::As<PolygonCollider2D>(&Collider2D::isTrigger))
        .Field("offset", physics_detail::As<PolygonCollider2D>(&Collider2D::offset))
        .Field("friction", physics_detail::As<PolygonCollider2D>(&Collider2D::friction))
        .Field("bounciness", physics_detail::As<PolygonCollider2D>(&Collider2D::bounciness))
        .Field("density", physics_detail::As<PolygonCollider2D>(&Collider2D::density))
        .Field("points", &PolygonCollider2D::points);
});
}  // namespace

Collider2D::LocalShape PolygonCollider2D::DescribeShape() const {
    LocalShape shape;
    // Offset (1, 0) turns point (2, 3) into (3, 3). Neither scale nor the number of points is
    // looked at here.
    for (Vec2 p : points) shape.points.push_back(p + offset);
    return shape;
}

}  // namespace engine
