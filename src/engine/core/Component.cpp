/*
 * Gives components their enable state and short ways to reach timers and routines. SetEnabled
 * records the wish and runs OnEnable or OnDisable only when the object is awake and active;
 * otherwise the hooks wait for GameObject's activation pass. The timer and routine calls pass this
 * component to Runtime as owner, which is how they are later cancelled together.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !awake_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enableCalled_) {
        // The flag is set before the hook runs, so a nested SetEnabled inside OnEnable sees the
        // right state and does not call the hook twice.
        SetEnableCalled(true);
        OnEnable();
        Runtime::Get().ComponentActivityChanged(this);
    } else if (!enabled && enableCalled_) {
        SetEnableCalled(false);
        OnDisable();
    }
}

void Component::SetEnableCalled(bool called) {
    enableCalled_ = called;
    // Frame hooks need both OnEnable called and Start reached; Runtime is asked to relist only
    // when that answer changed.
    if (listed_ != (called && started_)) Runtime::Get().RefreshListing(this);
}

void Component::Invoke(std::function<void()> action, float delaySeconds) {
    Runtime::Get().AddTimer(this, std::move(action), delaySeconds, 0.0, false);
}

void Component::InvokeRepeating(std::function<void()> action, float delaySeconds, float repeatSeconds) {
    Runtime::Get().AddTimer(this, std::move(action), delaySeconds, repeatSeconds, false);
}

void Component::InvokeRealtime(std::function<void()> action, float delaySeconds) {
    Runtime::Get().AddTimer(this, std::move(action), delaySeconds, 0.0, true);
}

void Component::CancelInvoke() { Runtime::Get().CancelTimers(this); }

bool Component::IsInvoking() const { return Runtime::Get().HasTimers(this); }

void Component::StartCoroutine(Routine routine) { Runtime::Get().StartRoutine(this, std::move(routine)); }

void Component::StopAllCoroutines() { Runtime::Get().StopRoutines(this); }

}  // namespace engine
