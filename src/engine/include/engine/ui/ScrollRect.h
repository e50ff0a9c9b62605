#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A vertically scrolling list: dragging moves `content` (a RectTransform
// usually anchored to the top of the viewport) inside `viewport` (its own
// rectangle when unset), which clips what lies outside it. The content stops
// at its ends; after a flick it glides on and slows down (inertia).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    const char* TypeName() const override { return "ScrollRect"; }

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool vertical = true;  // lists scroll up and down only
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 1.0f;
    static constexpr float kWheelStepPixels = 120.0f;  // one notch of the mouse wheel

    // 1 at the top, 0 at the bottom (as in the shop's lists).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    Vec2 velocity() const { return velocity_; }
    // Moves the list the least that brings `item` (a rectangle inside the content) into view,
    // its top first when it is taller than the view.
    void ScrollToShow(const RectTransform& item);
    void StopMovement() { velocity_ = {}; }

    RectTransform* ViewportRect() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    // How far the content may move up from its top-aligned place.
    float ScrollRange() const;
    void ClampContent();
    void FollowWheel(RectTransform& list);
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 lastDragDelta_;
    float lastDragTime_ = 0.0f;
};

}  // namespace engine
