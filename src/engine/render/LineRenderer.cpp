/*
 * Turns a list of positions into one line item with a width and colour at each point. AppendDraws
 * transforms the positions to screen space and appends them to the list's shared linePoints, to
 * which the item refers by start and count. Widths and colours come from the per-point lists when
 * these are long enough, else from a blend between start and end values.
 */
#include "engine/render/LineRenderer.h"

#include "WorldItems.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
const ComponentRegistration<LineRenderer> kLineRenderer("LineRenderer", [](auto& f) {
    using L = LineRenderer;
    f.Field("positions", &L::positions)
        .Field("useWorldSpace", &L::useWorldSpace)
        .Field("loop", &L::loop)
        .Field("startWidth", &L::startWidth)
        .Field("endWidth", &L::endWidth)
        .Field("startColor", &L::startColor)
        .Field("endColor", &L::endColor)
        .Field("widths", &L::widths)
        .Field("colors", &L::colors)
        .Field("sortingLayer", static_cast<SortingLayer L::*>(&Renderer::sortingLayer))
        .Field("sortingOrder", static_cast<int L::*>(&Renderer::sortingOrder));
});

// Position along the line from 0 to 1 by index, not by length: point 2 of 5 gives 2 / 4 = 0.5. A
// single point gives 0, which avoids dividing by zero.
float Along(int index, int count) { return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f; }
}  // namespace

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

float LineRenderer::WidthAt(int index, int count) const {
    // The list must cover the whole line: 3 widths for 4 points are ignored, even at index 0.
    // ColorAt follows the same rule.
    if (index >= 0 && static_cast<size_t>(index) < widths.size() && static_cast<int>(widths.size()) >= count)
        return widths[static_cast<size_t>(index)];
    return Mathf::Lerp(startWidth, endWidth, Along(index, count));
}

Color LineRenderer::ColorAt(int index, int count) const {
    if (index >= 0 && static_cast<size_t>(index) < colors.size() && static_cast<int>(colors.size()) >= count)
        return colors[static_cast<size_t>(index)];
    return Color::Lerp(startColor, endColor, Along(index, count));
}

void LineRenderer::AppendDraws(DrawList& list, const RenderView& view) const {
    const int count = positionCount();
    if (count < 2) return;
    const Transform& t = transform();
    const Affine2 toScreen = useWorldSpace ? view.worldToScreen : view.worldToScreen * LocalToWorld(t);
    DrawItem& item = BeginWorldItem(list, *this, useWorldSpace ? positions[0].z : t.position().z);
    item.kind = DrawKind::Line;
    item.loop = loop;
    // Taken before the points are appended, so it marks where this line's run begins.
    item.first = static_cast<std::uint32_t>(list.linePoints.size());
    item.count = static_cast<std::uint32_t>(count);
    for (int i = 0; i < count; ++i) {
        LinePoint& point = list.linePoints.emplace_back();
        point.position = toScreen.Apply(positions[static_cast<size_t>(i)].xy());
        // Width is in world units; the object's own scale moves the points but does not thicken
        // the line.
        point.width = WidthAt(i, count) * view.pixelsPerUnit;
        point.color = ColorAt(i, count);
    }
}

}  // namespace engine
