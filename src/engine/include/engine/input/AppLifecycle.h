#pragma once

#include <functional>

namespace engine {

// The application going to the background and coming back. On the desktop,
// minimising the window pauses the application and restoring it resumes;
// losing and regaining keyboard focus is reported as focus. Adverts and
// timers subscribe to know when the player left.
class AppLifecycle {
public:
    using Listener = std::function<void(bool)>;

    // OnApplicationPause(true) when the app is paused, (false) when it resumes.
    static int OnApplicationPause(Listener listener);
    // OnFocus(false) when focus is lost, (true) when it is regained.
    static int OnFocus(Listener listener);
    // Removes a listener added by either call (ids are unique across both).
    static void Unsubscribe(int id);

    static bool isPaused();
    static bool hasFocus();

    // Engine side (the input system, or tests standing in for the OS).
    // Repeated reports of the same state are not passed on.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void Reset();
};

// Unsubscribes when it goes out of scope; a component holds one as a member.
class AppLifecycleSubscription {
public:
    AppLifecycleSubscription() = default;
    explicit AppLifecycleSubscription(int id) : id_(id) {}
    ~AppLifecycleSubscription() { Release(); }
    AppLifecycleSubscription(AppLifecycleSubscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    AppLifecycleSubscription& operator=(AppLifecycleSubscription&& other) noexcept {
        if (this != &other) { Release(); id_ = other.id_; other.id_ = 0; }
        return *this;
    }
    AppLifecycleSubscription(const AppLifecycleSubscription&) = delete;
    AppLifecycleSubscription& operator=(const AppLifecycleSubscription&) = delete;
    void Release() { if (id_ != 0) AppLifecycle::Unsubscribe(id_); id_ = 0; }

private:
    int id_ = 0;
};

}  // namespace engine
