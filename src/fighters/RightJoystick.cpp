/*
 * Holds the aim stick's output and keeps the drawn knob in line with it: a finger offset is
 * limited, stored and then scaled to the background to place the knob, and a release puts both
 * back to zero.
 */
#include "fighters/RightJoystick.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace Tumblekin {

void RightJoystick::Start() {
    engine::UIImage* knob = nullptr;
    if (transform().childCount() > 0) knob = transform().GetChild(0)->gameObject().GetComponent<engine::UIImage>();
    if (!knob) {
        engine::Log::Error("There is no joystick handle image attached to this script.");
        return;
    }
    joystickKnobImage = knob;
}

engine::Vec2 RightJoystick::LimitInput(engine::Vec2 offset) { return engine::Vec2::ClampMagnitude(offset, kMaxInput); }

void RightJoystick::SetFingerOffset(engine::Vec2 offset, engine::Vec2 backgroundSize) {
    IsTouching = true;
    const engine::Vec2 input = LimitInput(offset);
    inputVector = {input.x, input.y, 0.0f};
    if (engine::UIImage* knob = joystickKnobImage.Get()) {
        if (auto* rect = knob->gameObject().GetComponent<engine::RectTransform>()) {
            // A distance of 0 counts as 1 to avoid dividing by zero; with 4, an input of 0.25 on a
            // 200-wide background moves the knob 12.5.
            const float travel = static_cast<float>(joystickHandleDistance != 0 ? joystickHandleDistance : 1);
            rect->SetAnchoredPosition({input.x * backgroundSize.x / travel, input.y * backgroundSize.y / travel});
        }
    }
}

void RightJoystick::Release() {
    inputVector = {};
    IsTouching = false;
    if (engine::UIImage* knob = joystickKnobImage.Get())
        if (auto* rect = knob->gameObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

}  // namespace Tumblekin
