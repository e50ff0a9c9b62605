/*
 * Records where an object has been and draws the recent path as one line item. LateUpdate samples
 * the position into points_, which stays ordered from oldest to newest, and AppendDraws turns the
 * points into screen-space line points whose width and colour follow their age. OnEnable empties
 * the trail, so a re-enabled object is not joined to its old place.
 */
#include "engine/render/TrailRenderer.h"

#include "WorldItems.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const ComponentRegistration<TrailRenderer> kTrailRenderer("TrailRenderer", [](auto& f) {
    using T = TrailRenderer;
    f.Field("time", &T::time)
        .Field("startWidth", &T::startWidth)
        .Field("endWidth", &T::endWidth)
        .Field("startColor", &T::startColor)
        .Field("endColor", &T::endColor)
        .Field("minVertexDistance", &T::minVertexDistance)
        .Field("emitting", &T::emitting)
        .Field("sortingLayer", static_cast<SortingLayer T::*>(&Renderer::sortingLayer))
        .Field("sortingOrder", static_cast<int T::*>(&Renderer::sortingOrder));
});
}  // namespace

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnEnable() { Clear(); }

void TrailRenderer::LateUpdate() { Sample(Time::time()); }

// Expiry runs before the emitting test, so an existing trail still runs out after emission stops.
// With time 0.5 and now 2.0, a point born at 1.25 is dropped and one born at 1.5 stays.
void TrailRenderer::Sample(float now) {
    while (!points_.empty() && now - points_.front().birth > time) points_.pop_front();
    if (!emitting) return;
    const Vec2 here = transform().position().xy();
    if (!points_.empty() && Vec2::Distance(points_.back().position, here) < minVertexDistance) return;
    points_.push_back({here, now});
}

void TrailRenderer::AppendDraws(DrawList& list, const RenderView& view) const {
    const float now = Time::time();
    const Vec2 head = transform().position().xy();
    // The current position is added for drawing only, so the ribbon reaches the object even when
    // it has moved less than minVertexDistance since the last stored point.
    const bool addHead = emitting && (points_.empty() || points_.back().position != head);
    const size_t count = points_.size() + (addHead ? 1 : 0);
    // A line needs two points, and a time of zero would be a divisor in add.
    if (count < 2 || time <= 0.0f) return;
    DrawItem& item = BeginWorldItem(list, *this, transform().position().z);
    item.kind = DrawKind::Line;
    // Taken before add appends anything, so it is the index of this trail's first point.
    item.first = static_cast<std::uint32_t>(list.linePoints.size());
    item.count = static_cast<std::uint32_t>(count);
    auto add = [&](Vec2 position, float age) {
        const float life = Mathf::Clamp01(age / time);
        LinePoint& point = list.linePoints.emplace_back();
        point.position = view.worldToScreen.Apply(position);
        point.width = Mathf::Lerp(startWidth, endWidth, life) * view.pixelsPerUnit;
        point.color = Color::Lerp(startColor, endColor, life);
    };
    // Oldest first, so the ribbon runs from its tail to the object.
    for (const Point& p : points_) add(p.position, now - p.birth);
    if (addHead) add(head, 0.0f);
}

}  // namespace engine
