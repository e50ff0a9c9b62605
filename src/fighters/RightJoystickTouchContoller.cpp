#include "fighters/RightJoystickTouchContoller.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"

namespace Tumblekin {

// The keyboard and a gamepad drive the stick as a virtual finger on its centre; full deflection
// is a quarter of the background's width away.
void RightJoystickTouchContoller::Update() {
    engine::RectTransform* background = rightJoystickBackgroundImage.Get();
    if (!background) return;
    const engine::Rect screen = background->GetScreenRect();
    engine::Input::SetVirtualStickCentre(screen.Center(), screen.width * RightJoystick::kMaxInput);
}

// A hidden stick takes no keys: the virtual finger lifts, and the fighter stops steering with it.
void RightJoystickTouchContoller::OnDisable() {
    engine::Input::ClearVirtualStick();
    if (RightJoystick* stick = rightJoystick.Get()) stick->Release();
}

void RightJoystickTouchContoller::OnPointerDown(engine::PointerEventData& eventData) {
    RightJoystick* stick = rightJoystick.Get();
    engine::RectTransform* background = rightJoystickBackgroundImage.Get();
    if (stick && background && !stick->joystickStaysInFixedPosition) CentreUnder(*background, eventData);
    OnDrag(eventData);
    SetAlpha(kPressedAlpha);
    CustomGameManager* manager = CustomGameManager::Existing();
    if (manager && !manager->gameStarted) manager->StartGamePlay();
}

// The stick jumps under the finger, but no further than keeps it whole inside its touch area: a
// press near the edge of the screen still finds the stick there, and so does the next one.
void RightJoystickTouchContoller::CentreUnder(engine::RectTransform& background,
                                              const engine::PointerEventData& eventData) {
    engine::Transform* parent = background.transform().parent();
    auto* area = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::Vec2 local;
    if (!area || !engine::RectTransform::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                            eventData.pressEventCamera, local))
        return;
    background.SetPivotInParent(KeepInside(area->rect(), background, local));
}

engine::Vec2 RightJoystickTouchContoller::KeepInside(const engine::Rect& area, const engine::RectTransform& background,
                                                     engine::Vec2 pivotPoint) {
    const engine::Rect own = background.rect();
    auto clampAxis = [](float value, float low, float high) {
        return low > high ? (low + high) * 0.5f : std::clamp(value, low, high);
    };
    // own.x and own.y are the distances from the pivot to the left and bottom edges (negative).
    return {clampAxis(pivotPoint.x, area.x - own.x, area.x + area.width - (own.x + own.width)),
            clampAxis(pivotPoint.y, area.y - own.y, area.y + area.height - (own.y + own.height))};
}

void RightJoystickTouchContoller::OnDrag(engine::PointerEventData& eventData) {
    RightJoystick* stick = rightJoystick.Get();
    engine::RectTransform* background = rightJoystickBackgroundImage.Get();
    if (!stick || !background) return;
    stick->IsTouching = true;
    engine::Vec2 local;
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(*background, eventData.position,
                                                                    eventData.pressEventCamera, local))
        return;
    const engine::Rect rect = background->rect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    stick->SetFingerOffset({local.x / rect.width, local.y / rect.height}, {rect.width, rect.height});
}

void RightJoystickTouchContoller::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (RightJoystick* stick = rightJoystick.Get()) stick->Release();
    SetAlpha(kReleasedAlpha);
}

void RightJoystickTouchContoller::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

}  // namespace Tumblekin
