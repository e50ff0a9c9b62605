#include "presentation/TransitionMove.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIActions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "presentation/Easing.h"
#include "presentation/TweenRun.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransitionMove> kTransitionMove("TransitionMove", [](auto& f) {
    f.Field("from", &TransitionMove::from)
        .Field("to", &TransitionMove::to)
        .Field("duration", &TransitionMove::duration)
        .Field("delay", &TransitionMove::delay)
        .Field("type", &TransitionMove::type)
        .Field("easing", &TransitionMove::easing)
        .Field("runOnStart", &TransitionMove::runOnStart)
        .Field("runOnEnable", &TransitionMove::runOnEnable)
        .Field("oneTime", &TransitionMove::oneTime)
        .Field("useDelayInLoop", &TransitionMove::useDelayInLoop)
        .Field("completeAction", &TransitionMove::completeAction)
        .Field("transitionParams", &TransitionMove::transitionParams);
});

const bool kTransitionMoveActions = [] {
    engine::UIActions::Register<TransitionMove>("playForward", &TransitionMove::playForward);
    engine::UIActions::Register<TransitionMove>("playReverse", &TransitionMove::playReverse);
    engine::UIActions::Register<TransitionMove>("resetPositionToBegin", &TransitionMove::resetPositionToBegin);
    engine::UIActions::Register<TransitionMove>("resetPositionToEnd", &TransitionMove::resetPositionToEnd);
    return true;
}();

}  // namespace

void TransitionMove::Awake() { rectTransform_ = GetComponent<engine::RectTransform>(); }

void TransitionMove::OnEnable() {
    if (!runOnEnable) return;
    currentParam_ = TweenRun::PresetFor(transitionParams, -1, duration, delay, easing);
    StopAllCoroutines();
    isRunning_ = false;
    t_ = 0.0f;
    dir_ = 1;
    BeginTransition();
}

void TransitionMove::Start() {
    if (!runOnStart || runOnEnable) return;
    currentParam_ = TweenRun::PresetFor(transitionParams, -1, duration, delay, easing);
    BeginTransition();
}

void TransitionMove::OnDisable() {
    // Leaving after its one run is not a hide: the rectangle keeps the end it reached.
    if (!removed_) Apply(from);
}

void TransitionMove::start(bool forward, int trIndex) {
    currentParam_ = TweenRun::PresetFor(transitionParams, trIndex, duration, delay, easing);
    t_ = forward ? 0.0f : currentParam_.duration;
    dir_ = forward ? 1 : -1;
    BeginTransition();
}

void TransitionMove::BeginTransition() {
    // Also when running backward: the rectangle shows `from` for a frame before it jumps to
    // `to` and slides back, which is how the menus have always looked on the way out.
    Apply(from);
    if (currentParam_.delay > 0.0f) {
        StopAllCoroutines();
        StartCoroutine(DelayRoutine());
        return;
    }
    currentParam_.delay = 0.0f;
    isRunning_ = true;
}

engine::Routine TransitionMove::DelayRoutine() {
    do {
        co_await engine::WaitForSecondsRealtime(delay);
        isRunning_ = true;
        if (!useDelayInLoop) break;
        co_await engine::WaitForSecondsRealtime(duration);
        isRunning_ = false;
    } while (true);
}

void TransitionMove::Update() {
    if (!isRunning_) return;
    t_ += engine::Time::unscaledDeltaTime() * static_cast<float>(dir_);
    Apply(Easing::changeVector2(from, to, t_, currentParam_.duration, currentParam_.easing));
    const TweenRun::End end = TweenRun::EndOf(t_, dir_, currentParam_.duration);
    if (end != TweenRun::End::None) EndRun(end == TweenRun::End::AtTo);
}

void TransitionMove::EndRun(bool atTo) {
    Apply(atTo ? to : from);
    switch (type) {
        case TweenType::PingPong:
            t_ = dir_ == 1 ? duration : 0.0f;
            dir_ = -dir_;
            completeAction.Invoke(gameObject().Path());
            break;
        case TweenType::Loop:
            // A backward loop starts over from `to`, so it restarts at the end of the run.
            t_ = dir_ == 1 ? 0.0f : currentParam_.duration;
            Apply(dir_ == 1 ? from : to);
            completeAction.Invoke(gameObject().Path());
            break;
        case TweenType::Once:
            isRunning_ = false;
            completeAction.Invoke(gameObject().Path());
            completeAction.RemoveRuntimeListeners();
            break;
    }
    if (oneTime) {
        removed_ = true;
        engine::Destroy(this);
    }
}

void TransitionMove::resetPositionToBegin() { Apply(from); }

void TransitionMove::resetPositionToEnd() { Apply(to); }

void TransitionMove::Apply(engine::Vec2 position) {
    if (engine::RectTransform* rect = rectTransform_.Get()) rect->SetAnchoredPosition(position);
}

}  // namespace Tumblekin
