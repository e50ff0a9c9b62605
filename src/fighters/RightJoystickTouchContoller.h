#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "state/Tuned.h"

namespace engine {
class RectTransform;
class CanvasGroup;
}  // namespace engine

namespace Tumblekin {

class RightJoystick;

// The touch area of the aim stick: turns presses, drags and releases into the stick's output,
// fades the stick while it is released, and starts the match on the first press of a level.
class RightJoystickTouchContoller : public engine::Component, public engine::IPointerHandler {
public:
    const char* TypeName() const override { return "RightJoystickTouchContoller"; }

    // The stick's background: it is moved under the finger.
    engine::Handle<engine::RectTransform> rightJoystickBackgroundImage;
    // The stick this touch area feeds.
    engine::Handle<RightJoystick> rightJoystick;
    // Fades the whole stick: full while pressed, half while released.
    engine::Handle<engine::CanvasGroup> canvasGroup;

    // Stick opacity while a finger is on it. Units: opacity, 0 to 1.
    static inline const Tuned<float> kPressedAlpha{"fighters", "RightJoystickTouchContoller", "pressedAlpha", 1.0f};
    // Stick opacity while released. Units: opacity, 0 to 1.
    static inline const Tuned<float> kReleasedAlpha{"fighters", "RightJoystickTouchContoller", "releasedAlpha", 0.5f};

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Where the stick's pivot may go for a press at `pivotPoint` (all in the touch area's own
    // space) so that the whole stick stays inside the area.
    static engine::Vec2 KeepInside(const engine::Rect& area, const engine::RectTransform& background,
                                   engine::Vec2 pivotPoint);

private:
    void CentreUnder(engine::RectTransform& background, const engine::PointerEventData& eventData);
    void SetAlpha(float alpha);
};

}  // namespace Tumblekin
