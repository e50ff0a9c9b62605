/*
 * Runs what is attached to the end of a tween: first the actions bound in the scene, then the
 * listeners added by code. Each one goes through Guarded on its own, so an exception ends only the
 * callback that threw it.
 */
#include "presentation/TweenEvent.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tumblekin {
namespace {

std::string Describe(const engine::UIActionBinding& binding) {
    return binding.component + "." + binding.method;
}

// False when the binding's object, component or method is gone.
bool RunSceneAction(const engine::UIActionBinding& binding) {
    engine::GameObject* target = binding.target.Get();
    if (!target) return false;
    for (const auto& component : target->Components()) {
        // Components being destroyed are passed over, so a live one of the same type further on
        // can still match.
        if (component->IsDestroying() || binding.component != component->TypeName()) continue;
        const engine::UIActions::Action* action = engine::UIActions::Find(*component, binding.method);
        // The first live component of the named type decides; a second one of that type is not
        // tried.
        if (!action) return false;
        action->invoke(*component, binding.argument);
        return true;
    }
    return false;
}

template <class Call> void Guarded(const std::string& owner, Call call) {
    try {
        call();
    } catch (const std::exception& fault) {
        engine::Log::Error("Tween completeAction on " + owner + " failed: " + fault.what());
    } catch (...) {
        engine::Log::Error("Tween completeAction on " + owner + " failed");
    }
}

}  // namespace

void TweenEvent::AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void TweenEvent::RemoveRuntimeListeners() { listeners_.clear(); }

void TweenEvent::Invoke(const std::string& owner) {
    for (const engine::UIActionBinding& action : actions)
        Guarded(owner, [&] {
            // Capturing by reference is fine here because Guarded makes the call before it
            // returns.
            if (!RunSceneAction(action))
                engine::Log::Error("Tween completeAction on " + owner + ": cannot run " + Describe(action));
        });
    // A listener may add or drop listeners; run the ones present when the run ended.
    const std::vector<std::function<void()>> current = listeners_;
    for (const auto& listener : current) Guarded(owner, listener);
}

}  // namespace Tumblekin
