#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collision2D;
class Collider2D;

// A behaviour attached to one game object. The runtime calls the hooks only
// while the component is enabled and its object is active in the hierarchy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Awake already ran (the object has been active once).
    bool IsAwake() const { return awake_; }

    // Lookups on the owning object (see GameObject for the semantics).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    bool CompareTag(std::string_view tag) const;

    // Timers owned by this component: never run once it is destroyed.
    void Invoke(std::function<void()> action, float delaySeconds);
    void InvokeRepeating(std::function<void()> action, float delaySeconds, float repeatSeconds);
    void InvokeRealtime(std::function<void()> action, float delaySeconds);
    void CancelInvoke();
    bool IsInvoking() const;

    // Routines owned by this component: stop when it is destroyed or its object deactivated.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Engine-side components (bodies, shapes, sprites) hear when their object's
    // hierarchy activity changes even while they are disabled; behaviours ignore it.
    virtual void OnHierarchyActiveChanged(bool /*activeInHierarchy*/) {}
    // Called when the transform (or a parent's) was moved, rotated or scaled by code.
    virtual void OnTransformChanged() {}

    // Registered type name (for messages and content files).
    virtual const char* TypeName() const { return "Component"; }

    // The per-frame hooks, as bits: the runtime keeps one list per hook of the live components
    // whose class fills it in, so a class that leaves one empty costs nothing there.
    enum FrameHook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllFrameHooks = 7 };
    template <class T> static constexpr std::uint8_t FrameHooksOf();

    // A new component that knows its class's number and which frame hooks it fills in. Components
    // made some other way are looked up just as well; the runtime then assumes every hook is filled.
    template <class T, class... Args> static std::unique_ptr<T> Create(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->typeId_ = ComponentType::IdOf<T>();
        component->frameHooks_ = FrameHooksOf<T>();
        return component;
    }

    // This component as a T, or null; the class hierarchy is asked once per class.
    template <class T> T* As();
    template <class T> const T* As() const { return const_cast<Component*>(this)->As<T>(); }

private:
    friend class GameObject;
    friend class Runtime;
    void SetEnableCalled(bool called);
    int TypeId();

    GameObject* gameObject_ = nullptr;
    long sequence_ = 0;  // registration order: the order hooks run in; 0 = never dispatched
    int typeId_ = -1;
    std::uint8_t frameHooks_ = kAllFrameHooks;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool listed_ = false;        // in the runtime's hook lists
};

namespace component_detail {
// A class fills in a hook when the name, seen from the class, is not Component's own. A hook the
// class hides (private) or overloads cannot be inspected and counts as filled in.
template <class T> concept OwnsFixedUpdate =
    !requires { { &T::FixedUpdate } -> std::same_as<void (Component::*)()>; };
template <class T> concept OwnsUpdate = !requires { { &T::Update } -> std::same_as<void (Component::*)()>; };
template <class T> concept OwnsLateUpdate =
    !requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; };
}  // namespace component_detail

template <class T> constexpr std::uint8_t Component::FrameHooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (component_detail::OwnsFixedUpdate<T>) hooks |= kFixedUpdateHook;
    if constexpr (component_detail::OwnsUpdate<T>) hooks |= kUpdateHook;
    if constexpr (component_detail::OwnsLateUpdate<T>) hooks |= kLateUpdateHook;
    return hooks;
}

inline int Component::TypeId() {
    if (typeId_ < 0) typeId_ = ComponentType::IdOf(typeid(*this));
    return typeId_;
}

template <class T> T* Component::As() {
    if constexpr (std::is_same_v<T, Component>) {
        return this;
    } else {
        const int id = TypeId();
        auto& answers = ComponentType::AnswersFor<T>();
        if (static_cast<size_t>(id) >= answers.size()) answers.resize(id + 1, ComponentType::Answer::Unknown);
        ComponentType::Answer& answer = answers[id];
        if (answer == ComponentType::Answer::Unknown)
            answer = dynamic_cast<T*>(this) ? ComponentType::Answer::Yes : ComponentType::Answer::No;
        if (answer == ComponentType::Answer::No) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(this);
        else
            return dynamic_cast<T*>(this);  // an interface beside Component: the offset depends on the class
    }
}

}  // namespace engine

// Component's lookups need the whole GameObject.
#include "engine/core/GameObject.h"
