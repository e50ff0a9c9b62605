#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline through `positions`, in world space or in the transform's local
// space. Widths and colours may be given per point (`widths`, `colors`, one
// entry per position); when a list is shorter than the positions the start and
// end values are blended along the line instead.
class LineRenderer : public Renderer {
public:
    const char* TypeName() const override { return "LineRenderer"; }

    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    std::vector<float> widths;
    std::vector<Color> colors;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 position);  // out of range is ignored
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

    // Width and colour at point `index` of `count` (what is drawn there).
    float WidthAt(int index, int count) const;
    Color ColorAt(int index, int count) const;

    void AppendDraws(DrawList& list, const RenderView& view) const override;
};

}  // namespace engine
