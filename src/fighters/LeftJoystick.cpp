/*
 * Turns pointer events into a limited stick vector and moves the knob to match. Start must find
 * both images and re-anchor the background first, because the drag arithmetic relies on a
 * bottom-right pivot. Each drag maps the finger, limits it through RightJoystick and, unless the
 * base is fixed, may shift the base; release zeroes the output.
 */
#include "fighters/LeftJoystick.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "fighters/RightJoystick.h"

namespace Tumblekin {
namespace {

engine::RectTransform* RectOf(engine::UIImage* image) {
    return image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void LeftJoystick::Start() {
    auto* background = GetComponent<engine::UIImage>();
    engine::UIImage* knob = nullptr;
    if (transform().childCount() > 0) knob = transform().GetChild(0)->gameObject().GetComponent<engine::UIImage>();
    if (!background) engine::Log::Error("There is no joystick image attached to this script.");
    if (!knob) engine::Log::Error("There is no joystick handle image attached to this script.");
    // Both images are required before either handle is assigned.
    if (!background || !knob) return;
    bgImage = background;
    joystickKnobImage = knob;
    engine::RectTransform* rect = RectOf(background);
    if (!rect) return;
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    std::copy(std::begin(corners), std::end(corners), fourCornersArray.begin());
    // Kept in canvas units, the units the stick is laid out and moved in.
    bgImageStartPosition = rect->BottomRightOnCanvas();
    // Changing the pivot and anchors alters how the position is interpreted, so the corner
    // recorded above is restored afterwards.
    rect->pivot = {1.0f, 0.0f};
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {0.0f, 0.0f};
    rect->MoveBottomRightOnCanvasTo(bgImageStartPosition);
}

// A press counts as a drag, so the stick responds before the finger moves.
void LeftJoystick::OnPointerDown(engine::PointerEventData& eventData) { OnDrag(eventData); }

void LeftJoystick::OnDrag(engine::PointerEventData& eventData) {
    // Set before the early returns, so a failed conversion still counts as touching and leaves the
    // last input in place.
    IsTouching = true;
    engine::RectTransform* rect = RectOf(bgImage.Get());
    if (!rect) return;
    engine::Vec2 local;
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                    eventData.pressEventCamera, local))
        return;
    const engine::Rect size = rect->rect();
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    // The pivot sits at the bottom-right corner, so this maps the background onto [-1, 1].
    const engine::Vec2 mapped{2.0f * (local.x / size.width) + 1.0f, 2.0f * (local.y / size.height) - 1.0f};
    // On a 200 by 200 background, local point (-50, 100) gives (0.5, 0).
    unNormalizedInput = {mapped.x, mapped.y, 0.0f};
    const engine::Vec2 limited = RightJoystick::LimitInput(mapped);
    inputVector = {limited.x, limited.y, 0.0f};
    if (engine::RectTransform* knob = RectOf(joystickKnobImage.Get())) {
        // A distance of 0 counts as 1 to avoid dividing by zero. With distance 4, input 0.2 on a
        // 200 wide background moves the knob 10 units.
        const float travel = static_cast<float>(joystickHandleDistance != 0 ? joystickHandleDistance : 1);
        knob->SetAnchoredPosition({limited.x * size.width / travel, limited.y * size.height / travel});
    }
    // The limited vector is shorter only when the finger went past the limit.
    if (!joystickStaysInFixedPosition && unNormalizedInput.Length() > inputVector.Length())
        FollowFinger(eventData.delta);
}

// A finger past the edge drags the base along, kept on the left half of the screen. The finger's
// movement comes in screen pixels; the base moves in canvas units.
void LeftJoystick::FollowFinger(engine::Vec2 delta) {
    engine::RectTransform* rect = RectOf(bgImage.Get());
    const engine::Canvas* canvas = engine::Canvas::RootOf(rect->gameObject());
    const engine::Rect size = rect->rect();
    const engine::Vec2 screen = canvas ? canvas->canvasSize() : engine::Input::screenSize();
    const engine::Vec2 moved = canvas ? canvas->ScreenToCanvasPoint(delta) : delta;
    const float halfWidth = static_cast<float>(static_cast<int>(screen.x) / 2);
    engine::Vec2 position = rect->BottomRightOnCanvas() + moved;
    // This is the base's right edge. The outer max wins on narrow screens: width 300 against
    // half-screen 250 gives 300, keeping the left edge at 0.
    position.x = std::max(std::min(position.x, halfWidth), size.width);
    position.y = std::max(std::min(position.y, screen.y - size.height), 0.0f);
    rect->MoveBottomRightOnCanvasTo(position);
}

void LeftJoystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // The base stays where it was dragged; only the knob returns to the centre.
    inputVector = {};
    IsTouching = false;
    if (engine::RectTransform* knob = RectOf(joystickKnobImage.Get())) knob->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Tumblekin
