/*
 * Holds an object's components and carries active-state changes to them. Each object is born with
 * a Transform; further components come in through Attach, which runs their hooks at once if the
 * object is live, or leaves them to RunActivationHooks. SetActive leads to
 * RefreshActiveInHierarchy, which updates the subtree's flags and then calls the activation or
 * deactivation hooks of the objects that changed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    // The transform is wired by hand because it does not pass through Attach. With awake_ already
    // set, the activation pass will not call Awake on it.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->awake_ = true;
    transform->typeId_ = ComponentType::IdOf<Transform>();
    transform->frameHooks_ = Component::FrameHooksOf<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Tokens are cleared while all components still exist, before the member list destroys them
    // one by one.
    for (auto& component : components_) component->ClearToken();
}

void GameObject::SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    for (auto& component : components_) component->OnTransformChanged();
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->gameObject() : nullptr;
}

int GameObject::ChildCount() const { return transform_->childCount(); }

GameObject* GameObject::ChildObject(int index) const { return &transform_->GetChild(index)->gameObject(); }

std::string GameObject::Path() const {
    GameObject* parent = ParentObject();
    // Builds from the root down by recursion: a Lock under Door under Arena gives
    // "Arena/Door/Lock".
    return parent ? parent->Path() + "/" + name : name;
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component, bool runHooks) {
    Component* raw = component.get();
    Attach(std::move(component), runHooks);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component, bool runHooks) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Runtime::Get().RegisterComponent(raw);
    // Hooks skipped here are run later by RunActivationHooks, when construction finishes or the
    // object becomes active.
    if (!runHooks || constructing_ || !inScene_ || !activeInHierarchy_) return;
    raw->awake_ = true;
    raw->Awake();
    raw->OnHierarchyActiveChanged(true);
    // Tested again after Awake, which may have disabled the component, enabled it already or
    // deactivated the object.
    if (raw->enabled_ && !raw->enableCalled_ && activeInHierarchy_) {
        raw->SetEnableCalled(true);
        raw->OnEnable();
    }
    Runtime::Get().ComponentActivityChanged(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (constructing_ || !inScene_) return;
    GameObject* parent = ParentObject();
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// Flags the whole subtree first, then runs the hooks in tree order, so a hook
// that looks at another object of the subtree sees its final state.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    std::vector<GameObject*> changed;
    std::vector<std::pair<GameObject*, bool>> stack{{this, parentActive}};
    while (!stack.empty()) {
        auto [object, parentIsActive] = stack.back();
        stack.pop_back();
        bool now = object->activeSelf_ && parentIsActive;
        // An object whose state stays the same shields its children: if a parent goes active but
        // this child is switched off itself, nothing below it changes.
        if (now == object->activeInHierarchy_) continue;
        object->activeInHierarchy_ = now;
        changed.push_back(object);
        const auto& children = object->transform_->children();
        // Pushed in reverse so that the first child is popped first, which gives tree order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({&(*it)->gameObject(), now});
    }
    for (GameObject* object : changed) {
        // Reads the flag as it is now, since an earlier hook in this loop may have changed it
        // again.
        if (object->activeInHierarchy_)
            object->RunActivationHooks();
        else
            object->RunDeactivationHooks();
    }
}

void GameObject::RunActivationHooks() {
    // Components added by a hook are handled by Attach itself.
    size_t count = components_.size();
    // The loop ends early if a hook deactivates the object. Indexing, rather than iterators,
    // survives a hook that adds components and makes the vector grow.
    for (size_t i = 0; i < count && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroying()) continue;
        if (!c->awake_) {
            c->awake_ = true;
            c->Awake();
        }
        c->OnHierarchyActiveChanged(true);
        if (c->enabled_ && !c->enableCalled_ && activeInHierarchy_) {
            c->SetEnableCalled(true);
            c->OnEnable();
        }
        Runtime::Get().ComponentActivityChanged(c);
    }
}

void GameObject::RunDeactivationHooks() {
    // Routines end for good on deactivation; activating the object again does not resume them.
    // Timers are not touched here.
    Runtime::Get().StopRoutinesOfObject(this);
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i].get();
        if (c->enableCalled_) {
            c->SetEnableCalled(false);
            c->OnDisable();
        }
        c->OnHierarchyActiveChanged(false);
    }
}

}  // namespace engine
