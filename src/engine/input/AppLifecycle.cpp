/*
 * Keeps the app's paused and focused flags and tells subscribers when either one changes. Both
 * listener maps draw their ids from one counter, so an id names a single subscription across the
 * two. The notifiers store the new value before calling out, so a listener that asks the getters
 * already sees it.
 */
#include "engine/input/AppLifecycle.h"

#include <map>

namespace engine {
namespace {

struct Lifecycle {
    std::map<int, AppLifecycle::Listener> pauseListeners;
    std::map<int, AppLifecycle::Listener> focusListeners;
    int nextId = 1;
    bool paused = false;
    bool focused = true;
};

Lifecycle& State() {
    static Lifecycle state;
    return state;
}

// Listeners may subscribe or unsubscribe while being told; call a snapshot.
void Tell(const std::map<int, AppLifecycle::Listener>& listeners, bool value) {
    std::map<int, AppLifecycle::Listener> snapshot = listeners;
    for (auto& [id, listener] : snapshot) {
        // The lookup in the live map skips a listener that an earlier one removed during this
        // round. One added meanwhile is not in the snapshot and first hears the next change.
        if (listeners.count(id) && listener) listener(value);
    }
}

}  // namespace

int AppLifecycle::OnApplicationPause(Listener listener) {
    int id = State().nextId++;
    State().pauseListeners[id] = std::move(listener);
    return id;
}

int AppLifecycle::OnFocus(Listener listener) {
    int id = State().nextId++;
    State().focusListeners[id] = std::move(listener);
    return id;
}

void AppLifecycle::Unsubscribe(int id) {
    State().pauseListeners.erase(id);
    State().focusListeners.erase(id);
}

bool AppLifecycle::isPaused() { return State().paused; }
bool AppLifecycle::hasFocus() { return State().focused; }

void AppLifecycle::NotifyPause(bool paused) {
    if (State().paused == paused) return;
    State().paused = paused;
    Tell(State().pauseListeners, paused);
}

void AppLifecycle::NotifyFocus(bool focused) {
    // The flag starts as true, so a first report of gained focus tells nobody.
    if (State().focused == focused) return;
    State().focused = focused;
    Tell(State().focusListeners, focused);
}

void AppLifecycle::Reset() {
    int keepIds = State().nextId;  // ids stay unique so a stale subscription never removes a new one
    State() = Lifecycle{};
    State().nextId = keepIds;
}

}  // namespace engine
