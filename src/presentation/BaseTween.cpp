/*
 * Runs a time value between the two ends of a transition and has ShowAt and ShowEnd display it.
 * Run and RunOwnFields choose the parameters, then BeginTransition starts at once or after a
 * delay. Update moves t_ along dir_ only while isRunning_ is set, and hands over to EndRun once an
 * end is reached.
 */
#include "presentation/BaseTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "presentation/TweenRun.h"

namespace Tumblekin {

float BaseTween::FrameTime() const { return engine::Time::deltaTime(); }

// Drops a start still waiting, so restarting during the delay does not trigger two.
void BaseTween::PrepareStart() { CancelInvoke(); }

void BaseTween::StartAfterDelay() {
    Invoke([this] { isRunning_ = true; }, delay);
}

void BaseTween::OnDisable() {
    // Leaving after its one run is not a hide: the object keeps the end it reached.
    if (!removed_ && ResetsWhenDisabled()) ShowEnd(false);
}

void BaseTween::Run(bool forward, int trIndex) {
    currentParam_ = TweenRun::PresetFor(transitionParams, trIndex, duration, delay, easing);
    t_ = forward ? 0.0f : currentParam_.duration;
    dir_ = forward ? 1 : -1;
    BeginTransition();
}

// Unlike Run, keeps t_ and dir_ as they stand.
void BaseTween::RunOwnFields() {
    currentParam_ = TweenRun::PresetFor(transitionParams, -1, duration, delay, easing);
    BeginTransition();
}

void BaseTween::BeginTransition() {
    PrepareStart();
    if (currentParam_.delay > 0.0f) {
        StartAfterDelay();
        return;
    }
    currentParam_.delay = 0.0f;
    isRunning_ = true;
}

// When looping, alternates rest and motion: a delay of 2 and a duration of 1 run from second 2 to
// 3, then again from 5 to 6.
engine::Routine BaseTween::RealtimeDelayRoutine() {
    do {
        co_await engine::WaitForSecondsRealtime(delay);
        isRunning_ = true;
        if (!useDelayInLoop) break;
        co_await engine::WaitForSecondsRealtime(duration);
        isRunning_ = false;
    } while (true);
}

void BaseTween::Update() {
    if (!isRunning_) return;
    t_ += FrameTime() * static_cast<float>(dir_);
    ShowAt(t_);
    const TweenRun::End end = TweenRun::EndOf(t_, dir_, currentParam_.duration);
    if (end != TweenRun::End::None) EndRun(end == TweenRun::End::AtTo);
}

void BaseTween::EndRun(bool atTo) {
    ShowEnd(atTo);
    switch (type) {
        case TweenType::PingPong:
            t_ = dir_ == 1 ? duration : 0.0f;
            dir_ = -dir_;
            completeAction.Invoke(gameObject().Path());
            break;
        case TweenType::Loop:
            // A backward loop starts over from `to`, so it restarts at the end of the run.
            t_ = dir_ == 1 ? 0.0f : currentParam_.duration;
            // Moves the display to the opposite end before listeners are called, so they see the
            // restarted state.
            ShowEnd(dir_ != 1);
            completeAction.Invoke(gameObject().Path());
            break;
        case TweenType::Once:
            isRunning_ = false;
            completeAction.Invoke(gameObject().Path());
            // Listeners added at run time serve one run; a later run must add its own.
            completeAction.RemoveRuntimeListeners();
            break;
    }
    if (WaitsDelayEveryRun() && type != TweenType::Once) {
        // Blink-then-rest: every further run waits its delay again.
        isRunning_ = false;
        BeginTransition();
    }
    if (oneTime) {
        // Set before Destroy, so OnDisable finds it and leaves the reached end showing.
        removed_ = true;
        engine::Destroy(this);
    }
}

}  // namespace Tumblekin
