#pragma once

#include <string>

#include "engine/core/Runtime.h"

namespace engine {

// A manager kept across scene loads. The first instance is kept; a later copy
// (for example the one in a freshly loaded scene) destroys its own object.
// Instance() finds one in the scene or creates an object named after the type.
template <class T>
class GenericSingletonClass : public Component {
public:
    static T* Instance() {
        if (T* existing = instance_.Get()) return existing;
        if (T* found = Runtime::Get().FindObjectOfType<T>(true)) {
            Claim(found);
            return found;
        }
        GameObject* object = Runtime::Get().CreateGameObject(T::kSingletonName);
        return object->AddComponent<T>();  // its Awake claims the slot
    }
    static T* Existing() { return instance_.Get(); }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* existing = instance_.Get(); existing && existing != self) {
            Runtime::Get().Destroy(&gameObject());
            isDuplicate_ = true;
            return;
        }
        Claim(self);
        SingletonAwake();
    }

protected:
    // Awake of the kept instance only.
    virtual void SingletonAwake() {}
    bool isDuplicate() const { return isDuplicate_; }

private:
    static void Claim(T* instance) {
        instance_ = instance;
        Runtime::Get().DontDestroyOnLoad(&instance->transform().root()->gameObject());
    }
    static inline Handle<T> instance_;
    bool isDuplicate_ = false;
};

}  // namespace engine
