#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class UIImage;
}

namespace Tumblekin {

// The second stick of the layout in which two people share the screen; the two-player sword
// reads it for side 1. Unless fixed, its base follows a finger that drags past its edge.
class LeftJoystick : public engine::Component, public engine::IPointerHandler {
public:
    const char* TypeName() const override { return "LeftJoystick"; }

    // When false, the stick's base follows a finger that drags past its edge.
    bool joystickStaysInFixedPosition = false;
    // Divisor of the knob's travel: larger keeps the knob nearer the centre.
    int joystickHandleDistance = 4;
    // The stick's background, on the stick's own object.
    engine::Handle<engine::UIImage> bgImage;
    // The knob, on the stick's first child.
    engine::Handle<engine::UIImage> joystickKnobImage;
    // The stick's output: finger offset in units of the background's size, at most 0.25 long, zero when released.
    engine::Vec3 inputVector;
    // The finger offset before the 0.25 limit. Units: background sizes.
    engine::Vec3 unNormalizedInput;
    // Scratch space for the background's corners. Units: screen pixels.
    std::array<engine::Vec3, 4> fourCornersArray{};
    // The background's bottom-right corner at start. Units: screen pixels.
    engine::Vec2 bgImageStartPosition;
    // True while a finger holds the stick.
    bool IsTouching = false;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    engine::Vec3 GetInputDirection() const { return {inputVector.x, inputVector.y, 0.0f}; }

private:
    void FollowFinger(engine::Vec2 delta);
};

}  // namespace Tumblekin
