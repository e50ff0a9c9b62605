#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

// The transform's exact local-to-world map (shear from non-uniform parents included).
inline Affine2 LocalToWorld(const Transform& transform) {
    const Vec2 origin = transform.TransformPoint({0.0f, 0.0f});
    const Vec2 xAxis = transform.TransformPoint({1.0f, 0.0f}) - origin;
    const Vec2 yAxis = transform.TransformPoint({0.0f, 1.0f}) - origin;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

// A new world item carrying the renderer's sort keys.
inline DrawItem& BeginWorldItem(DrawList& list, const Renderer& renderer, float depth) {
    DrawItem& item = list.Add();
    item.layer = static_cast<int>(renderer.sortingLayer);
    item.order = renderer.sortingOrder;
    item.depth = depth;
    item.sequence = renderer.creationIndex();
    return item;
}

}  // namespace engine
