/*
 * Registers the box collider's fields by name and describes its shape as four corners around the
 * offset, counter-clockwise from the lower left.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "PhysicsWorldImpl.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace {
const ComponentRegistration<BoxCollider2D> kBoxCollider2D("BoxCollider2D", [](auto& f) {
    f.Field("isTrigger", physics_detail::As<BoxCollider2D>(&Collider2D::isTrigger))
        .Field("offset", physics_detail::As<BoxCollider2D>(&Collider2D::offset))
        .Field("friction", physics_detail::As<BoxCollider2D>(&Collider2D::friction))
        .Field("bounciness", physics_detail::As<BoxCollider2D>(&Collider2D::bounciness))
        .Field("density", physics_detail::As<BoxCollider2D>(&Collider2D::density))
        .Field("size", &BoxCollider2D::size);
});
}  // namespace

Collider2D::LocalShape BoxCollider2D::DescribeShape() const {
    LocalShape shape;
    // The absolute value keeps that corner order when a size is negative: size (-2, 1) at offset
    // (3, 0) still runs from (2, -0.5) to (4, 0.5).
    Vec2 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    shape.points = {offset + Vec2(-half.x, -half.y), offset + Vec2(half.x, -half.y), offset + Vec2(half.x, half.y),
                    offset + Vec2(-half.x, half.y)};
    return shape;
}

}  // namespace engine
