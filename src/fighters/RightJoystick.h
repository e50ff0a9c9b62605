#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class UIImage;
}

namespace Tumblekin {

// The aim stick. Its output is the human fighter's raw aim and every weapon of the human fighter
// reads it: the finger's offset from the centre in units of the background's size, at most 0.25
// long, zero when released. Its touch handler is RightJoystickTouchContoller.
class RightJoystick : public engine::Component {
public:
    const char* TypeName() const override { return "RightJoystick"; }

    bool joystickStaysInFixedPosition = true;
    int joystickHandleDistance = 4;
    bool IsTouching = false;
    engine::Handle<engine::UIImage> joystickKnobImage;
    engine::Vec3 inputVector;

    // Full deflection: a quarter of the background's size away from its centre.
    static inline const Tuned<float> kMaxInput{"fighters", "RightJoystick", "maxInput", 0.25f};

    void Start() override;
    engine::Vec3 GetInputDirection() const { return {inputVector.x, inputVector.y, 0.0f}; }

    // The stick's output for a finger offset given in units of the background's size.
    static engine::Vec2 LimitInput(engine::Vec2 offsetInBackgroundUnits);
    // Sets the output from a finger offset and places the knob; `backgroundSize` in UI units.
    void SetFingerOffset(engine::Vec2 offsetInBackgroundUnits, engine::Vec2 backgroundSize);
    void Release();
};

}  // namespace Tumblekin
