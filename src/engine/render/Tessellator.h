#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// Turns draw items into coloured triangles in screen pixels (y up). Edges get
// a one-pixel feather that fades to transparent, so circles, capsules and
// lines look smooth without multisampling.
class Tessellator {
public:
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    bool empty() const { return indices.empty(); }

    // Untextured shapes (Box, RoundedBox, Circle, Capsule, Polygon).
    void AddShape(const DrawItem& item, const std::vector<Vec2>& polygonPoints);
    void AddLine(const DrawItem& item, const std::vector<LinePoint>& points);
    // corners: bottom-left, top-left, top-right, bottom-right on screen.
    void AddTexturedQuad(const Vec2 corners[4], const Rect& uv, Color color);

    // The shape's outline in screen pixels, counter-clockwise (exposed for tests).
    static void Outline(const DrawItem& item, const std::vector<Vec2>& polygonPoints, std::vector<Vec2>& out);

private:
    void FillOutline(const std::vector<Vec2>& outline, Color fill, Color edge, float outlinePixels);
    void Offset(const std::vector<Vec2>& outline, float distance, std::vector<Vec2>& out) const;
    void Ring(const std::vector<Vec2>& inner, Color innerColor, const std::vector<Vec2>& outer, Color outerColor);
    void FillInterior(const std::vector<Vec2>& polygon, Color color);
    int AddVertex(Vec2 position, Color color, Vec2 uv = {});

    std::vector<Vec2> normals_;
    std::vector<float> miters_;
    std::vector<Vec2> scratchA_, scratchB_, scratchC_, outline_;
    std::vector<int> earIndices_;
};

}  // namespace engine
