#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A closed outline in the object's local space. Convex outlines of up to eight
// points are one shape; longer or concave outlines are cut into triangles.
class PolygonCollider2D : public Collider2D {
public:
    const char* TypeName() const override { return "PolygonCollider2D"; }
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    LocalShape DescribeShape() const override;
};

}  // namespace engine
