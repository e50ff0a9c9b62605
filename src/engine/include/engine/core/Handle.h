#pragma once

#include <memory>

namespace engine {

// Shared between an object and every handle to it; the object clears it when
// it is really destroyed, so handles then read as null.
struct LifeToken {
    bool alive = true;
};

// Base of everything a handle may point to (game objects and components).
class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& Token() const { return token_; }
    // Marked for removal at the end of the frame (still usable until then).
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Runtime;
    friend class GameObject;
    void MarkDestroying() { destroying_ = true; }
    void ClearToken() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
    bool destroying_ = false;
};

// A weak reference between objects. Reads as null once the target is destroyed,
// so "missing objects are tested and skipped" is one check: `if (auto* p = h.Get())`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: null handle
    Handle(T* target) { Reset(target); }  // NOLINT: handles are taken from pointers all the time

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) {  // NOLINT: upcasts
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        if (target) {
            token_ = static_cast<const Object*>(target)->Token();
            target_ = target;
        } else {
            token_.reset();
            target_ = nullptr;
        }
    }

    T* Get() const { return token_ && token_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::shared_ptr<LifeToken> token_;
    T* target_ = nullptr;
};

}  // namespace engine
