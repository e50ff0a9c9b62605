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

    bool joystickStaysInFixedPosition = false;
    int joystickHandleDistance = 4;
    engine::Handle<engine::UIImage> bgImage;
    engine::Handle<engine::UIImage> joystickKnobImage;
    engine::Vec3 inputVector;
    engine::Vec3 unNormalizedInput;
    std::array<engine::Vec3, 4> fourCornersArray{};
    engine::Vec2 bgImageStartPosition;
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
