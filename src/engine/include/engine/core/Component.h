#pragma once

#include <functional>
#include <string>
#include <vector>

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

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine

// Component's lookups need the whole GameObject.
#include "engine/core/GameObject.h"
