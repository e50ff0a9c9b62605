/*
 * Registers the circle collider's fields by name and describes its shape as a centre and a radius
 * in local space.
 */
#include "engine/physics/CircleCollider2D.h"

#include "PhysicsWorldImpl.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace {
const ComponentRegistration<CircleCollider2D> kCircleCollider2D("CircleCollider2D", [](auto& f) {
    f.Field("isTrigger", physics_detail::As<CircleCollider2D>(&Collider2D::isTrigger))
        .Field("offset", physics_detail::As<CircleCollider2D>(&Collider2D::offset))
        .Field("friction", physics_detail::As<CircleCollider2D>(&Collider2D::friction))
        .Field("bounciness", physics_detail::As<CircleCollider2D>(&Collider2D::bounciness))
        .Field("density", physics_detail::As<CircleCollider2D>(&Collider2D::density))
        .Field("radius", &CircleCollider2D::radius);
});
}  // namespace

Collider2D::LocalShape CircleCollider2D::DescribeShape() const {
    LocalShape shape;
    // Marks the shape as a circle. Unlike the box, it fills in no corner points, so a reader must
    // check this flag before choosing which members to use.
    shape.circle = true;
    shape.center = offset;
    shape.radius = radius;
    return shape;
}

}  // namespace engine
