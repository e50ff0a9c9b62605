/*
 * Runs a button's click actions and tints its graphic to show its state. Bindings in `onClick`
 * name a target, component and method that are looked up when needed, while code adds plain
 * callbacks to `listeners_`; a click runs the bindings first and then the callbacks. Whether the
 * button reacts is worked out on demand from its own flag and the canvas groups above it. ShowTint
 * turns that and `pressed_` into one of three colours, at once on press and release and again
 * every LateUpdate.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
// Statics in one file are initialised in order of definition, so the binding struct is registered
// before Button, whose `onClick` holds such bindings.
const bool kBinding = [] {
    RegisterStruct<UIActionBinding>("UIActionBinding", [](auto& f) {
        f.Field("target", &UIActionBinding::target)
            .Field("component", &UIActionBinding::component)
            .Field("method", &UIActionBinding::method)
            .Field("argument", &UIActionBinding::argument);
    });
    return true;
}();

const ComponentRegistration<Button> kButton("Button", [](auto& f) {
    f.Field("interactable", &Button::interactable)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("onClick", &Button::onClick);
});

// With two components of the same type, the first in the object's order is taken; one that is
// being destroyed is passed over.
Component* FindByTypeName(GameObject& object, const std::string& typeName) {
    for (const auto& component : object.Components())
        if (!component->IsDestroying() && typeName == component->TypeName()) return component.get();
    return nullptr;
}

// What is wrong with a binding, or empty when it can run.
std::string BindingFault(const UIActionBinding& binding, Component*& component, const UIActions::Action*& action) {
    // Callers pass uninitialised pointers, so both are cleared first. After a fault `component`
    // may be set while `action` is null; use them only when the returned text is empty.
    component = nullptr;
    action = nullptr;
    GameObject* target = binding.target.Get();
    if (!target) return "its target object is missing";
    component = FindByTypeName(*target, binding.component);
    if (!component) return "'" + target->Path() + "' has no " + binding.component + " component";
    action = UIActions::Find(*component, binding.method);
    if (!action) return "no UI action " + binding.method + " is registered for " + binding.component;
    std::string error;
    if (!UIActions::CheckArgument(*action, binding.argument, error)) return error;
    return {};
}
}  // namespace

// An empty function is dropped here because calling it in Click would throw.
void Button::AddListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

// Clears the bindings from the content as well as the callbacks added by code.
void Button::RemoveAllListeners() {
    listeners_.clear();
    onClick.clear();
}

// Walks from the button's own object to the root; one enabled group that is not interactable is
// enough to block it.
bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* object = &gameObject(); object; object = object->ParentObject()) {
        bool stop = false;
        for (const auto& component : object->Components()) {
            const auto* group = component->As<CanvasGroup>();
            if (!group || !group->enabled()) continue;
            if (!group->interactable) return false;
            // Only noted here, so the remaining groups on this object are still checked. The walk
            // then ends: a blocking group higher up no longer counts.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

// A wrong binding is a content fault: say so once when the button wakes, naming it.
void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    for (size_t i = 0; i < onClick.size(); ++i) {
        Component* component;
        const UIActions::Action* action;
        const std::string fault = BindingFault(onClick[i], component, action);
        if (!fault.empty())
            Log::Error("Button '" + gameObject().Path() + "': click action " + std::to_string(i) + " (" +
                       onClick[i].component + "." + onClick[i].method + "): " + fault);
    }
    ShowTint();
}

// Shows the right colour at once instead of waiting for LateUpdate.
void Button::OnEnable() { ShowTint(); }

void Button::OnDisable() {
    // EventSystem skips disabled components, so the pointer-up may never arrive; without this the
    // button would come back looking pressed.
    pressed_ = false;
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(normalColor);
}

// A canvas group above can change without telling the button, so the state is polled.
void Button::LateUpdate() { ShowTint(); }

void Button::ShowTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!IsInteractable()) {
        graphic->SetTint(disabledColor);
    } else {
        graphic->SetTint(pressed_ ? pressedColor : normalColor);
    }
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ShowTint();
}

// Has no interactable check, so a button blocked while held still lets go.
void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ShowTint();
}

// The checks live here and not in Click, so a direct call to Click runs the actions even on a
// blocked button.
void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    Click();
}

// Looks the names up again for each click, since the target may have gone since Awake. A faulty
// binding is logged and skipped, and Click goes on with the next one.
void Button::RunBinding(const UIActionBinding& binding, size_t index) const {
    Component* component;
    const UIActions::Action* action;
    const std::string fault = BindingFault(binding, component, action);
    if (!fault.empty()) {
        Log::Error("Button '" + gameObject().Path() + "': click action " + std::to_string(index) + " (" +
                   binding.component + "." + binding.method + ") not run: " + fault);
        return;
    }
    action->invoke(*component, binding.argument);
}

void Button::Click() {
    // Actions may rebuild this button's own actions (shop cards do): run copies.
    const std::vector<UIActionBinding> bindings = onClick;
    const std::vector<std::function<void()>> listeners = listeners_;
    // An action may destroy this button. The handle is tested before each step, because RunBinding
    // uses members and the remaining actions should not run for a button that is gone.
    Handle<Button> self(this);
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (!self) return;
        RunBinding(bindings[i], i);
    }
    for (const auto& listener : listeners) {
        if (!self) return;
        listener();
    }
}

}  // namespace engine
