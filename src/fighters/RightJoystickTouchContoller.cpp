#include "fighters/RightJoystickTouchContoller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<RightJoystickTouchContoller> kRightJoystickTouchContoller(
    "RightJoystickTouchContoller", [](auto& f) {
        f.Field("rightJoystickBackgroundImage", &RightJoystickTouchContoller::rightJoystickBackgroundImage)
            .Field("rightJoystick", &RightJoystickTouchContoller::rightJoystick)
            .Field("canvasGroup", &RightJoystickTouchContoller::canvasGroup);
    });

}  // namespace

// The keyboard and a gamepad drive the stick as a virtual finger on its centre; full deflection
// is a quarter of the background's width away.
void RightJoystickTouchContoller::Update() {
    engine::RectTransform* background = rightJoystickBackgroundImage.Get();
    if (!background) return;
    const engine::Rect screen = background->GetScreenRect();
    engine::Input::SetVirtualStickCentre(screen.Center(), screen.width * RightJoystick::kMaxInput);
}

void RightJoystickTouchContoller::OnPointerDown(engine::PointerEventData& eventData) {
    RightJoystick* stick = rightJoystick.Get();
    engine::RectTransform* background = rightJoystickBackgroundImage.Get();
    if (stick && background && !stick->joystickStaysInFixedPosition) {
        engine::Transform* parent = background->transform().parent();
        auto* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        engine::Vec2 local;
        if (parentRect && engine::RectTransform::ScreenPointToLocalPointInRectangle(
                              *parentRect, eventData.position, eventData.pressEventCamera, local))
            background->SetAnchoredPosition(local);
    }
    OnDrag(eventData);
    SetAlpha(kPressedAlpha);
    CustomGameManager* manager = CustomGameManager::Existing();
    if (manager && !manager->gameStarted) manager->StartGamePlay();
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
