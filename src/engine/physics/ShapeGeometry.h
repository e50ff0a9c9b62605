#pragma once

// Private: turns a collider's local outline into Box2D shapes in its body's frame.

#include <box2d/box2d.h>

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class Transform;

// How local points reach the host body's frame: scaled on the collider's own
// object, or through the world for a shape on a child of the body's object.
struct ShapeMapping {
    Vec2 scale{1.0f, 1.0f};
    const Transform* child = nullptr;
    Vec2 hostPosition;
    float hostRotation = 0.0f;
    Vec2 Map(Vec2 local) const;
};

// Flattened geometry: [0, cx, cy, r] for a circle, [1, pieces, n, x0, y0, ...] for polygons.
std::vector<float> BuildGeometry(const Collider2D::LocalShape& shape, const ShapeMapping& mapping);
int GeometryKind(const std::vector<float>& geometry);
size_t PieceCount(const std::vector<float>& geometry);
void ForEachPiece(const std::vector<float>& geometry, const std::function<void(const b2Shape&)>& visit);

// Cuts a simple outline (counter-clockwise) into triangles by ear clipping.
std::vector<std::vector<Vec2>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace engine
