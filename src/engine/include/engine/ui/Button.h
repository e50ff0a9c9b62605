#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIActions.h"

namespace engine {

// A pressable control. A click (press and release over it) runs the actions
// bound in the scene data (onClick), then the listeners added in code, in
// that order. While not interactable (itself, or a CanvasGroup above it) it
// ignores presses and shows disabledColor. targetGraphic (the image on its
// object by default) shows the normal, pressed and disabled tints.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    const char* TypeName() const override { return "Button"; }

    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<UIActionBinding> onClick;

    void AddListener(std::function<void()> listener);
    // Removes the code listeners and the scene-bound actions (a shop card
    // rebuilding its click action starts from none).
    void RemoveAllListeners();
    int listenerCount() const { return static_cast<int>(listeners_.size() + onClick.size()); }

    void SetInteractable(bool value) { interactable = value; }
    // Its own flag and every CanvasGroup above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    // Runs the click actions now, as a click would (interactable or not).
    void Click();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void RunBinding(const UIActionBinding& binding, size_t index) const;
    void ShowTint();
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

}  // namespace engine
