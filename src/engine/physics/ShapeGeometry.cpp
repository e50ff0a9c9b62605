/*
 * Turns a collider's outline into Box2D shapes in two stages, with a flat list of floats between
 * them. BuildGeometry maps the points into the body's frame, repairs thin or mirrored outlines and
 * cuts concave or large ones into triangles. ForEachPiece later walks the list and hands one Box2D
 * shape after another to a visitor. Writer and readers share the list's layout, so a change to it
 * must be made in all of them.
 */
#include "ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Box2D refuses slivers; anything thinner becomes a box this wide.
constexpr float kMinExtent = 0.01f;
constexpr float kMinTriangleArea = 1e-5f;

float SignedArea(const std::vector<Vec2>& points) {
    float area = 0.0f;
    // Positive for counter-clockwise outlines. The unit square (0,0), (1,0), (1,1), (0,1) sums to
    // 0 + 1 + 1 + 0 = 2, halved to 1; walked the other way it gives -1.
    for (size_t i = 0, n = points.size(); i < n; ++i) area += Vec2::Cross(points[i], points[(i + 1) % n]);
    return area * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& points) {
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        // Expects counter-clockwise order, where a negative cross product is a right turn.
        // Straight corners give 0 and pass.
        if (Vec2::Cross(b - a, c - b) < 0.0f) return false;
    }
    return true;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so Triangulate will not cut an ear that touches another
    // corner.
    return Vec2::Cross(b - a, p - a) >= 0.0f && Vec2::Cross(c - b, p - b) >= 0.0f && Vec2::Cross(a - c, p - c) >= 0.0f;
}

std::vector<Vec2> SliverBox(const std::vector<Vec2>& points) {
    // A flat line from (0,0) to (2,0) becomes a box 2 wide and 0.01 high around (1,0). Without
    // points the result is a 0.01 square at the origin.
    Vec2 lo = points.empty() ? Vec2{} : points[0], hi = lo;
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Vec2 center = (lo + hi) * 0.5f;
    Vec2 half{std::max(hi.x - lo.x, kMinExtent) * 0.5f, std::max(hi.y - lo.y, kMinExtent) * 0.5f};
    return {center + Vec2(-half.x, -half.y), center + Vec2(half.x, -half.y), center + Vec2(half.x, half.y),
            center + Vec2(-half.x, half.y)};
}

bool TooThin(const std::vector<Vec2>& points) {
    // Needs at least one point; callers ask only once they have three.
    Vec2 lo = points[0], hi = lo;
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The area test catches thin diagonal outlines, whose bounding box is wide in both directions.
    return hi.x - lo.x < kMinExtent || hi.y - lo.y < kMinExtent || std::fabs(SignedArea(points)) < kMinTriangleArea;
}

}  // namespace

Vec2 ShapeMapping::Map(Vec2 local) const {
    if (!child) return {local.x * scale.x, local.y * scale.y};
    Vec2 world = child->TransformPoint(local);
    Vec2 relative = world - hostPosition;
    // Turns the offset back by the body's rotation: for a body at 90 degrees, a world offset of
    // (0, 1) becomes (1, 0).
    float radians = -hostRotation * Mathf::Deg2Rad;
    float c = std::cos(radians), s = std::sin(radians);
    return {c * relative.x - s * relative.y, s * relative.x + c * relative.y};
}

std::vector<std::vector<Vec2>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::vector<Vec2>> triangles;
    std::vector<Vec2> rest = outline;
    // A round either removes one corner or ends the loop, so the n * n + 8 rounds allowed here are
    // more than enough.
    size_t guard = rest.size() * rest.size() + 8;
    while (rest.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0, n = rest.size(); i < n; ++i) {
            Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            // Straight corners are passed over too, since cutting one would give a triangle
            // without area.
            if (Vec2::Cross(b - a, c - b) <= 0.0f) continue;  // reflex corner
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InsideTriangle(rest[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            // Corner b is the tip of the ear and leaves the outline. A square p0 to p3 loses p0
            // first, giving (p3, p0, p1), and the remaining p1, p2, p3 form the second triangle.
            triangles.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting outline: keep what was cut
    }
    if (rest.size() == 3) triangles.push_back(rest);
    return triangles;
}

std::vector<float> BuildGeometry(const Collider2D::LocalShape& shape, const ShapeMapping& mapping) {
    std::vector<float> geometry;
    if (shape.circle) {
        Vec2 center = mapping.Map(shape.center);
        float scale = mapping.child ? std::max(std::fabs(mapping.child->lossyScale().x), std::fabs(mapping.child->lossyScale().y))
                                    : std::max(std::fabs(mapping.scale.x), std::fabs(mapping.scale.y));
        // A circle cannot be stretched into an ellipse, so the larger axis scales it. The floor of
        // 0.005 keeps a zero radius usable.
        geometry = {0.0f, center.x, center.y, std::max(shape.radius * scale, kMinExtent * 0.5f)};
        return geometry;
    }
    std::vector<Vec2> points;
    for (Vec2 p : shape.points) points.push_back(mapping.Map(p));
    if (points.size() < 3 || TooThin(points)) {
        points = SliverBox(points);
    } else if (SignedArea(points) < 0.0f) {
        // Outlines drawn clockwise end up here as well. The convexity test and the ear clipping
        // both rely on counter-clockwise order.
        std::reverse(points.begin(), points.end());  // mirrored by a negative scale
    }
    std::vector<std::vector<Vec2>> pieces;
    if (points.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvex(points)) {
        pieces.push_back(points);
    } else {
        for (auto& triangle : Triangulate(points))
            if (std::fabs(SignedArea(triangle)) >= kMinTriangleArea && !TooThin(triangle)) pieces.push_back(triangle);
        // When no triangle is big enough to keep, the bounding box stands in, so the collider
        // still has a shape.
        if (pieces.empty()) pieces.push_back(SliverBox(points));
    }
    // A single triangle is stored as [1, 1, 3, x0, y0, x1, y1, x2, y2].
    geometry = {1.0f, static_cast<float>(pieces.size())};
    for (const auto& piece : pieces) {
        geometry.push_back(static_cast<float>(piece.size()));
        for (Vec2 p : piece) {
            geometry.push_back(p.x);
            geometry.push_back(p.y);
        }
    }
    return geometry;
}

int GeometryKind(const std::vector<float>& geometry) {
    return geometry.empty() ? -1 : static_cast<int>(geometry[0]);
}

size_t PieceCount(const std::vector<float>& geometry) {
    if (geometry.empty()) return 0;
    return geometry[0] == 0.0f ? 1 : static_cast<size_t>(geometry[1]);
}

void ForEachPiece(const std::vector<float>& geometry, const std::function<void(const b2Shape&)>& visit) {
    if (geometry.empty()) return;
    if (geometry[0] == 0.0f) {
        b2CircleShape circle;
        circle.m_p.Set(geometry[1], geometry[2]);
        circle.m_radius = geometry[3];
        visit(circle);
        return;
    }
    size_t at = 2;
    for (size_t piece = 0, count = PieceCount(geometry); piece < count; ++piece) {
        int n = static_cast<int>(geometry[at++]);
        b2Vec2 vertices[b2_maxPolygonVertices];
        // The array cannot overflow with lists from BuildGeometry, whose pieces have at most
        // b2_maxPolygonVertices corners; any other source must keep that limit.
        for (int i = 0; i < n; ++i, at += 2) vertices[i].Set(geometry[at], geometry[at + 1]);
        b2PolygonShape polygon;
        polygon.Set(vertices, n);
        // The shape is a local that ends with this round, so a visitor must copy it and not keep
        // its address. Box2D's CreateFixture makes its own copy.
        visit(polygon);
    }
}

}  // namespace engine
