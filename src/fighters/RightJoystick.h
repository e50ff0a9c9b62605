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

    // When false, the stick jumps under the finger when pressed.
    bool joystickStaysInFixedPosition = true;
    // Divisor of the knob's travel: larger keeps the knob nearer the centre.
    int joystickHandleDistance = 4;
    // True while a finger holds the stick; the first press of a level starts the match.
    bool IsTouching = false;
    // The knob, found on the stick's first child on start.
    engine::Handle<engine::UIImage> joystickKnobImage;
    // The stick's output: finger offset in units of the background's size, at most 0.25 long, zero when released.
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
