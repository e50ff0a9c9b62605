/*
 * Builds triangles with soft edges from shapes, lines and textured quads, appending them to shared
 * vertex and index arrays until Clear. A shape first becomes a counter-clockwise outline in
 * pixels, then nested rings that fade its edge and draw its border, and last a filled interior.
 * Lines become strips with a faded rim on each side. Indices count from the start of the shared
 * array, so each step notes its base before adding vertices. The scratch arrays, normals and
 * miters are members reused from shape to shape.
 */
#include "Tessellator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kFeather = 0.6f;  // half the width of the soft edge, pixels

// Positive for counter-clockwise corners with y up: (0,0), (1,0), (1,1), (0,1) gives 1, and the
// reverse order gives -1.
float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0.0f;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) area += Vec2::Cross(polygon[i], polygon[(i + 1) % n]);
    return area * 0.5f;
}

// Expects counter-clockwise input, where a right turn means a dent. The small tolerance keeps
// rounding on nearly straight runs from sending a convex shape to ear clipping.
bool IsConvex(const std::vector<Vec2>& polygon) {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        if (Vec2::Cross(b - a, c - b) < -1e-4f) return false;
    }
    return true;
}

// Segments for an arc of `radiusPixels` spanning `degrees`, so curves stay round at any zoom.
int ArcSegments(float radiusPixels, float degrees) {
    // A radius of 51 pixels gives 45 segments for a full circle, and a quarter turn gets 11.25,
    // rounded up to 12. The lower limit keeps tiny circles round and the upper one bounds the
    // vertex count.
    const int full = std::clamp(static_cast<int>(radiusPixels * 0.9f), 12, 128);
    return std::max(2, static_cast<int>(std::ceil(static_cast<float>(full) * degrees / 360.0f)));
}

// Adds segments + 1 points, both ends included. Separate x and y radii let the same code draw
// ellipses.
void AddArc(std::vector<Vec2>& out, Vec2 centre, Vec2 radius, float fromDegrees, float toDegrees, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float angle = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(segments)) *
                            Mathf::Deg2Rad;
        out.push_back({centre.x + radius.x * std::cos(angle), centre.y + radius.y * std::sin(angle)});
    }
}

// Takes the larger axis scale, so a stretched shape gets enough segments for its longer direction.
float ScreenScale(const Affine2& m) {
    return std::max(Vec2{m.a, m.b}.Length(), Vec2{m.c, m.d}.Length());
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, which keeps ear clipping
// from cutting across a corner that touches the triangle.
bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, p - a) >= 0.0f && Vec2::Cross(c - b, p - b) >= 0.0f && Vec2::Cross(a - c, p - c) >= 0.0f;
}
}  // namespace

void Tessellator::Clear() {
    vertices.clear();
    indices.clear();
}

int Tessellator::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
}

void Tessellator::Outline(const DrawItem& item, const std::vector<Vec2>& polygonPoints, std::vector<Vec2>& out) {
    out.clear();
    const float hw = item.size.x * 0.5f, hh = item.size.y * 0.5f;
    const float scale = ScreenScale(item.transform);
    switch (item.shape) {
        case SpriteShape::Circle: {
            const int n = ArcSegments(std::max(hw, hh) * scale, 360.0f);
            // Stops one step short of 360 degrees so the first point is not repeated: with n = 12
            // it makes 12 points from 0 to 330 degrees, 30 apart.
            AddArc(out, {}, {hw, hh}, 0.0f, 360.0f - 360.0f / static_cast<float>(n), n - 1);
            break;
        }
        case SpriteShape::RoundedBox: {
            // The radius cannot exceed half the shorter side, or the corner arcs would overlap. At
            // radius 0 each arc collapses to one repeated point, which the clean-up below reduces
            // to a plain corner.
            const float r = std::clamp(item.cornerRadius, 0.0f, std::min(hw, hh));
            const int n = ArcSegments(r * scale, 90.0f);
            AddArc(out, {hw - r, -hh + r}, {r, r}, -90.0f, 0.0f, n);
            AddArc(out, {hw - r, hh - r}, {r, r}, 0.0f, 90.0f, n);
            AddArc(out, {-hw + r, hh - r}, {r, r}, 90.0f, 180.0f, n);
            AddArc(out, {-hw + r, -hh + r}, {r, r}, 180.0f, 270.0f, n);
            break;
        }
        case SpriteShape::Capsule: {
            const float r = std::min(hw, hh);
            const int n = ArcSegments(r * scale, 180.0f);
            // The caps sit at the ends of the longer axis, and the straight sides come from
            // joining one arc's end to the next arc's start. Equal sides put both centres at the
            // origin, giving a circle.
            if (hh >= hw) {
                AddArc(out, {0.0f, hh - r}, {r, r}, 0.0f, 180.0f, n);
                AddArc(out, {0.0f, -hh + r}, {r, r}, 180.0f, 360.0f, n);
            } else {
                AddArc(out, {hw - r, 0.0f}, {r, r}, -90.0f, 90.0f, n);
                AddArc(out, {-hw + r, 0.0f}, {r, r}, 90.0f, 270.0f, n);
            }
            break;
        }
        case SpriteShape::Polygon:
            for (std::uint32_t i = 0; i < item.count; ++i) out.push_back(polygonPoints[item.first + i]);
            break;
        default:
            out = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
            break;
    }
    // Converting to pixels first makes the tolerance below a screen distance: a squared length of
    // 1e-6 is a thousandth of a pixel.
    for (Vec2& p : out) p = item.transform.Apply(p);
    // Drop repeated corners (zero-length edges have no direction to feather along).
    out.erase(std::unique(out.begin(), out.end(), [](Vec2 a, Vec2 b) { return (a - b).SqrLength() < 1e-6f; }),
              out.end());
    while (out.size() > 1 && (out.front() - out.back()).SqrLength() < 1e-6f) out.pop_back();
    // The outward normals, the convexity test and ear clipping all rely on counter-clockwise
    // order. A mirrored sprite arrives the other way round and is turned here.
    if (SignedArea(out) < 0.0f) std::reverse(out.begin(), out.end());
}

void Tessellator::AddShape(const DrawItem& item, const std::vector<Vec2>& polygonPoints) {
    Outline(item, polygonPoints, outline_);
    // FillOutline reads the first corner and needs an area to fill, so shapes that collapse to a
    // point or a segment stop here.
    if (outline_.size() < 3) return;
    // Outline width is in the item's units: 0.05 at 100 pixels per unit is 5 pixels. With no
    // visible outline the edge takes the fill colour, so the soft rim matches the interior.
    const float outlinePixels = item.outlineColor.a > 0.0f ? item.outlineWidth * ScreenScale(item.transform) : 0.0f;
    FillOutline(outline_, item.color, outlinePixels > 0.0f ? item.outlineColor : item.color, outlinePixels);
}

// Moves every corner along its outward normal (mitred, so edges stay parallel).
void Tessellator::Offset(const std::vector<Vec2>& outline, float distance, std::vector<Vec2>& out) const {
    out.resize(outline.size());
    // Uses the normals and miters FillOutline has just computed for this same outline. Negative
    // distances move inwards.
    for (size_t i = 0; i < outline.size(); ++i) out[i] = outline[i] + normals_[i] * (distance * miters_[i]);
}

// Joins two outlines of equal length, corner i to corner i. Inner and outer vertices alternate,
// and the modulo closes the ring: with four corners, the last quad joins vertices 6 and 7 back to
// 0 and 1.
void Tessellator::Ring(const std::vector<Vec2>& inner, Color innerColor, const std::vector<Vec2>& outer, Color outerColor) {
    const size_t n = inner.size();
    const int base = static_cast<int>(vertices.size());
    for (size_t i = 0; i < n; ++i) {
        AddVertex(inner[i], innerColor);
        AddVertex(outer[i], outerColor);
    }
    for (size_t i = 0; i < n; ++i) {
        const int a = base + static_cast<int>(2 * i), b = a + 1;
        const int c = base + static_cast<int>(2 * ((i + 1) % n)), d = c + 1;
        indices.insert(indices.end(), {a, b, d, a, d, c});
    }
}

void Tessellator::FillInterior(const std::vector<Vec2>& polygon, Color color) {
    const int n = static_cast<int>(polygon.size());
    const int base = static_cast<int>(vertices.size());
    for (const Vec2& p : polygon) AddVertex(p, color);
    if (IsConvex(polygon)) {
        // A convex polygon is a fan from its first corner, n - 2 triangles in all.
        for (int i = 1; i + 1 < n; ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
        return;
    }
    // Ear clipping: the polygons drawn here have tens of corners at most.
    earIndices_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) earIndices_[static_cast<size_t>(i)] = i;
    // Each pass removes one corner or ends the loop; the guard is a second bound on the number of
    // passes.
    int guard = n * n;
    while (earIndices_.size() > 3 && guard-- > 0) {
        bool clipped = false;
        const size_t m = earIndices_.size();
        for (size_t i = 0; i < m; ++i) {
            const int ia = earIndices_[(i + m - 1) % m], ib = earIndices_[i], ic = earIndices_[(i + 1) % m];
            const Vec2 a = polygon[static_cast<size_t>(ia)], b = polygon[static_cast<size_t>(ib)],
                       c = polygon[static_cast<size_t>(ic)];
            // A dent or a straight run cannot be the tip of an ear.
            if (Vec2::Cross(b - a, c - b) <= 0.0f) continue;
            bool empty = true;
            for (int other : earIndices_) {
                if (other == ia || other == ib || other == ic) continue;
                if (PointInTriangle(polygon[static_cast<size_t>(other)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // The ear's tip leaves the list and the search starts over, because the erase shifts
            // the positions and gives the neighbours new angles. Five corners yield two ears plus
            // the final triangle added after the loop.
            indices.insert(indices.end(), {base + ia, base + ib, base + ic});
            earIndices_.erase(earIndices_.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting input: draw what could be cut
    }
    if (earIndices_.size() == 3)
        indices.insert(indices.end(), {base + earIndices_[0], base + earIndices_[1], base + earIndices_[2]});
}

void Tessellator::FillOutline(const std::vector<Vec2>& outline, Color fill, Color edge, float outlinePixels) {
    const size_t n = outline.size();
    normals_.resize(n);
    miters_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        const Vec2 e1 = (here - prev).Normalized(), e2 = (next - here).Normalized();
        // Turning an edge clockwise points it outwards on a counter-clockwise outline: the bottom
        // edge (1, 0) gives (0, -1).
        const Vec2 n1{e1.y, -e1.x}, n2{e2.y, -e2.x};
        Vec2 normal = (n1 + n2).Normalized();
        // On a spike that folds straight back, the two edge normals cancel and leave no direction,
        // so one edge's normal is used.
        if (normal.SqrLength() < 0.5f) normal = n2;
        normals_[i] = normal;
        // At a right angle the dot product is about 0.707, so the corner moves 1.41 times the
        // distance and both edges move by exactly the distance. The floor of 0.35 limits sharp
        // corners to about 2.86 times.
        miters_[i] = 1.0f / std::max(Vec2::Dot(normal, n2), 0.35f);
    }
    // Thin shapes keep their full area instead of being eaten by the feather.
    float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (const Vec2& p : outline) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const float extent = std::min(maxX - minX, maxY - minY);
    // A bar 1 pixel high is inset by 0.25 instead of 0.6, and its border stops at 0.5, the middle,
    // so opposite sides do not cross.
    const float inset = std::min(kFeather, extent * 0.25f);
    const float border = std::min(outlinePixels, extent * 0.5f);

    Offset(outline, kFeather, scratchA_);  // outer edge of the feather
    Offset(outline, -inset, scratchB_);     // inner edge of the feather
    // The outer rim keeps the edge's colour and drops only its alpha, so the fade does not tint
    // towards black.
    Ring(scratchB_, edge, scratchA_, edge.WithAlpha(0.0f));
    // A border no wider than the inset has no room for a band of its own and shows only in the
    // feather's colour.
    if (border > inset) {
        Offset(outline, -border, scratchC_);
        Ring(scratchC_, edge, scratchB_, edge);
        // A soft step between outline and fill as well.
        Offset(outline, -border - kFeather, scratchA_);
        // scratchA_ can be overwritten by now because Ring has already copied the feather's outer
        // edge into the vertices.
        Ring(scratchA_, fill, scratchC_, edge);
        FillInterior(scratchA_, fill);
    } else {
        FillInterior(scratchB_, fill);
    }
}

void Tessellator::AddLine(const DrawItem& item, const std::vector<LinePoint>& all) {
    const LinePoint* points = all.data() + item.first;
    const int count = static_cast<int>(item.count);
    if (count < 2) return;
    // Points closer than a pixel fraction add nothing but noisy normals.
    static thread_local std::vector<LinePoint> pts;
    pts.clear();
    for (int i = 0; i < count; ++i)
        if (pts.empty() || (points[i].position - pts.back().position).SqrLength() > 1e-4f) pts.push_back(points[i]);
    // Closing a loop needs three distinct points; with two, the closing segment would lie on top
    // of the first.
    const bool loop = item.loop && pts.size() > 2;
    const int n = static_cast<int>(pts.size());
    if (n < 2) return;
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < n; ++i) {
        const Vec2 here = pts[static_cast<size_t>(i)].position;
        const bool hasPrev = i > 0 || loop, hasNext = i < n - 1 || loop;
        const Vec2 prev = hasPrev ? pts[static_cast<size_t>((i + n - 1) % n)].position : here;
        const Vec2 next = hasNext ? pts[static_cast<size_t>((i + 1) % n)].position : here;
        const Vec2 segment = (hasNext ? next - here : here - prev).Normalized();
        // Inner points take the direction between their neighbours, so both segments share one
        // cross-section and leave no gap. Ends, and points where the line doubles back on itself,
        // use the segment's own direction.
        const Vec2 tangent = (next - prev).Normalized().SqrLength() > 0.5f ? (next - prev).Normalized() : segment;
        const Vec2 normal{-tangent.y, tangent.x};
        // Widens the cross-section at bends to keep the line's thickness, by at most 2.5 times.
        const float miter = 1.0f / std::max(std::fabs(Vec2::Dot(normal, Vec2{-segment.y, segment.x})), 0.4f);
        const float width = pts[static_cast<size_t>(i)].width;
        // Lines thinner than a pixel are drawn one pixel wide and fainter.
        const float half = std::max(width, 1.0f) * 0.5f;
        Color color = pts[static_cast<size_t>(i)].color;
        // A width of 0.4 is drawn one pixel wide at 40% of its alpha, so thin lines fade evenly
        // instead of flickering.
        if (width < 1.0f) color.a *= std::max(width, 0.0f);
        const float core = std::max(half - kFeather * 0.5f, 0.0f) * miter;
        const float outer = (half + kFeather * 0.5f) * miter;
        AddVertex(here + normal * outer, color.WithAlpha(0.0f));
        AddVertex(here + normal * core, color);
        AddVertex(here - normal * core, color);
        AddVertex(here - normal * outer, color.WithAlpha(0.0f));
    }
    const int segments = loop ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        // Each point owns four vertices across the line, so a segment is three strips: rim, core,
        // rim. Two points make 8 vertices and 18 indices; a loop's last segment wraps to the first
        // point.
        const int a = base + 4 * i, b = base + 4 * ((i + 1) % n);
        for (int k = 0; k < 3; ++k)
            indices.insert(indices.end(), {a + k, b + k, b + k + 1, a + k, b + k + 1, a + k + 1});
    }
}

void Tessellator::AddTexturedQuad(const Vec2 corners[4], const Rect& uv, Color color) {
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const int base = static_cast<int>(vertices.size());
    // Images store their top row first, so the lower v goes to the top corners, 1 and 2; swapping
    // them would draw pictures and text upside down.
    AddVertex(corners[0], color, {u0, v1});
    AddVertex(corners[1], color, {u0, v0});
    AddVertex(corners[2], color, {u1, v0});
    AddVertex(corners[3], color, {u1, v1});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace engine
