#include "engine/ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UINavigator.h"

namespace engine {

UISystem::UISystem() {
    EventSystem::Reset();
    UINavigator::Reset();
}
UISystem::~UISystem() {
    EventSystem::Reset();
    UINavigator::Reset();
}

void UISystem::BeginFrame() {
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: EventSystem::PointerDown(touch.fingerId, touch.position); break;
            case TouchPhase::Moved: EventSystem::PointerMove(touch.fingerId, touch.position); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: EventSystem::PointerUp(touch.fingerId, touch.position); break;
            case TouchPhase::Canceled: EventSystem::PointerCancel(touch.fingerId); break;
        }
    }
    UINavigator::Update();
}

// The old scene's objects are about to go; a finger held across the load
// starts fresh with its next press.
void UISystem::BeforeSceneUnload() {
    EventSystem::Reset();
    UINavigator::ClearFocus();
}

}  // namespace engine
