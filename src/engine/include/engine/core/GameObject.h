#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;
class Transform;

// A node of the scene: name, tag, layer, active flag, a transform and components.
// Created through Runtime (CreateGameObject / Instantiate), destroyed through Destroy.
class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Larger for objects made later: Runtime::Objects() lists them in this order.
    long creationOrder() const { return sequence_; }
    void SetActive(bool active);

    bool CompareTag(std::string_view other) const { return tag == other; }

    // Adds a component; on an active object its Awake and OnEnable run at once.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = Component::Create<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Adds a component built elsewhere (the content loader).
    Component* AddComponentInstance(std::unique_ptr<Component> component, bool runHooks = true);

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (T* typed = c->template As<T>(); typed && !c->IsDestroying()) return typed;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (auto& c : components_)
            if (T* typed = c->template As<T>(); typed && !c->IsDestroying()) result.push_back(typed);
        return result;
    }
    // This object first, then its parents.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // This object first, then its descendants depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The hierarchy as objects (the transform holds the links).
    GameObject* ParentObject() const;
    int ChildCount() const;
    GameObject* ChildObject(int index) const;

    // Kept across scene loads (applies to the root of the object's hierarchy).
    bool keptAcrossLoads() const { return keptAcrossLoads_; }

    // Content path inside its file ("Root/Child/Leaf"), for messages.
    std::string Path() const;

private:
    friend class Runtime;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component, bool runHooks = true);
    void RefreshActiveInHierarchy(bool parentActive);
    void RunActivationHooks();
    void RunDeactivationHooks();
    template <class T> void CollectInChildren(std::vector<T*>& into, bool includeInactive) const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object enters the scene
    bool keptAcrossLoads_ = false;
    bool inScene_ = false;
    long sequence_ = 0;  // creation order, for the runtime's list of roots
    int transformListeners_ = 0;  // components other than the transform that hear it move
    bool constructing_ = false;  // being built by the loader; hooks wait
    bool doomed_ = false;        // in a tree the runtime is freeing now
};

}  // namespace engine

namespace engine {

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->ParentObject()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (int i = 0, n = ChildCount(); i < n; ++i)
        if (T* found = ChildObject(i)->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    CollectInChildren<T>(result, includeInactive);
    return result;
}

template <class T> void GameObject::CollectInChildren(std::vector<T*>& into, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (T* typed = c->template As<T>(); typed && !c->IsDestroying()) into.push_back(typed);
    for (int i = 0, n = ChildCount(); i < n; ++i) ChildObject(i)->CollectInChildren<T>(into, includeInactive);
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
