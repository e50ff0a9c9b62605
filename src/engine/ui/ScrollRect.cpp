/*
 * Scrolls a content rectangle vertically inside a viewport by drag, wheel, glide or direct
 * request. Distances and velocity_ are kept in screen pixels with y pointing up, and are divided
 * by VerticalScale just before they change the content's anchoredPosition. A drag builds up
 * velocity_, and after release LateUpdate spends it as a decaying glide. ClampContent then pulls
 * the content back to its limits and stops the motion there.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
const ComponentRegistration<ScrollRect> kScrollRect("ScrollRect", [](auto& f) {
    f.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
});

constexpr float kStopSpeed = 1.0f;  // pixels per second

// Screen pixels per canvas unit of the content's parent, along y.
float VerticalScale(const RectTransform& content) {
    // The second column's length holds the content's own y scale as well as its parents', so the
    // own scale is divided out: a length of 1 with a local scale of 0.5 gives 2. A collapsed
    // result falls back to 1 because callers divide by it.
    const Affine2 m = content.LocalToScreen();
    const float scale = Vec2{m.c, m.d}.Length() / std::max(std::fabs(content.transform().localScale().y), 1e-6f);
    return scale > 1e-6f ? scale : 1.0f;
}

float Top(const Rect& r) { return r.y + r.height; }
}  // namespace

RectTransform* ScrollRect::ViewportRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

float ScrollRect::ScrollRange() const {
    RectTransform* list = content.Get();
    RectTransform* view = ViewportRect();
    if (!list || !view) return 0.0f;
    return std::max(0.0f, list->GetScreenRect().height - view->GetScreenRect().height);
}

// Keeps the content's top at or above the viewport's top and, for a list
// taller than the view, its bottom at or below the view's bottom.
void ScrollRect::ClampContent() {
    RectTransform* list = content.Get();
    RectTransform* view = ViewportRect();
    if (!list || !view) return;
    const Rect inner = list->GetScreenRect();
    const Rect outer = view->GetScreenRect();
    float shift = 0.0f;  // screen pixels to move the content up
    if (Top(inner) < Top(outer)) {
        shift = Top(outer) - Top(inner);
    } else if (inner.height > outer.height && inner.y > outer.y) {
        // A view spanning 0 to 400 with the list's bottom at 50 gives -50, which moves the list
        // down until no gap is left.
        shift = outer.y - inner.y;
    } else if (inner.height <= outer.height) {
        shift = Top(outer) - Top(inner);
    }
    // Skipping tiny corrections keeps rounding noise at an edge from killing a glide that is
    // moving away from it.
    if (std::fabs(shift) < 1e-3f) return;
    list->anchoredPosition.y += shift / VerticalScale(*list);
    velocity_.y = 0.0f;
}

// Gives 1 at the top and 0 at the bottom: with a range of 600 and 150 scrolled past, the result is
// 0.75. A list that fits reports 1.
float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* list = content.Get();
    RectTransform* view = ViewportRect();
    const float range = ScrollRange();
    if (!list || !view || range <= 0.0f) return 1.0f;
    const float scrolled = Top(list->GetScreenRect()) - Top(view->GetScreenRect());
    return Mathf::Clamp01(1.0f - scrolled / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* list = content.Get();
    RectTransform* view = ViewportRect();
    if (!list || !view) return;
    const float wanted = (1.0f - Mathf::Clamp01(value)) * ScrollRange();
    const float scrolled = Top(list->GetScreenRect()) - Top(view->GetScreenRect());
    list->anchoredPosition.y += (wanted - scrolled) / VerticalScale(*list);
    velocity_ = {};
}

void ScrollRect::ScrollToShow(const RectTransform& item) {
    RectTransform* list = content.Get();
    RectTransform* view = ViewportRect();
    if (!list || !view) return;
    const Rect target = item.GetScreenRect();
    const Rect outer = view->GetScreenRect();
    float shift = 0.0f;  // screen pixels to move the content up
    // The top is tested first, so an item taller than the view shows its beginning.
    if (Top(target) > Top(outer) || target.height > outer.height) {
        shift = Top(outer) - Top(target);
    } else if (target.y < outer.y) {
        shift = outer.y - target.y;
    }
    list->anchoredPosition.y += shift / VerticalScale(*list);
    velocity_ = {};
    ClampContent();
}

// The wheel scrolls the list under the mouse, a notch at a time; turning it away shows what is above.
void ScrollRect::FollowWheel(RectTransform& list) {
    const float wheel = Input::mouseWheel();
    RectTransform* view = ViewportRect();
    if (wheel == 0.0f || !vertical || !view || !view->GetScreenRect().Contains(Input::mousePosition())) return;
    list.anchoredPosition.y -= wheel * kWheelStepPixels * scrollSensitivity / VerticalScale(list);
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* list = content.Get();
    if (!list || !vertical) return;
    const float move = eventData.delta.y * scrollSensitivity;
    list->anchoredPosition.y += move / VerticalScale(*list);
    const float dt = Time::unscaledDeltaTime();
    // Averaging each frame's speed with the previous value smooths jitter: 10 pixels in 0.02
    // seconds is 500, so from rest velocity_ becomes 250, then 375.
    if (dt > 0.0f) velocity_.y = Mathf::LerpUnclamped(velocity_.y, move / dt, 0.5f);
    ClampContent();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (dragging_) return;
    RectTransform* list = content.Get();
    if (!list) return;
    FollowWheel(*list);
    const float dt = Time::unscaledDeltaTime();
    if (std::fabs(velocity_.y) > kStopSpeed && dt > 0.0f) {
        list->anchoredPosition.y += velocity_.y * dt / VerticalScale(*list);
        // Raising the rate to dt makes the decay independent of frame rate: at 0.25, half a second
        // halves the speed in however many frames.
        velocity_.y *= std::pow(decelerationRate, dt);
    } else {
        velocity_ = {};
    }
    ClampContent();
}

}  // namespace engine
