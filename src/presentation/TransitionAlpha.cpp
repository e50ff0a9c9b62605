#include "presentation/TransitionAlpha.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIActions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "presentation/Easing.h"
#include "presentation/TintTarget.h"
#include "presentation/TweenRun.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransitionAlpha> kTransitionAlpha("TransitionAlpha", [](auto& f) {
    f.Field("from", &TransitionAlpha::from)
        .Field("to", &TransitionAlpha::to)
        .Field("duration", &TransitionAlpha::duration)
        .Field("delay", &TransitionAlpha::delay)
        .Field("type", &TransitionAlpha::type)
        .Field("easing", &TransitionAlpha::easing)
        .Field("runOnStart", &TransitionAlpha::runOnStart)
        .Field("runOnEnable", &TransitionAlpha::runOnEnable)
        .Field("oneTime", &TransitionAlpha::oneTime)
        .Field("useDelayInLoop", &TransitionAlpha::useDelayInLoop)
        .Field("completeAction", &TransitionAlpha::completeAction)
        .Field("transitionParams", &TransitionAlpha::transitionParams);
});

const bool kTransitionAlphaActions = [] {
    engine::UIActions::Register<TransitionAlpha>("playForward", &TransitionAlpha::playForward);
    engine::UIActions::Register<TransitionAlpha>("playReverse", &TransitionAlpha::playReverse);
    engine::UIActions::Register<TransitionAlpha>("resetAlphaToBegin", &TransitionAlpha::resetAlphaToBegin);
    engine::UIActions::Register<TransitionAlpha>("resetAlphaToEnd", &TransitionAlpha::resetAlphaToEnd);
    return true;
}();

}  // namespace

void TransitionAlpha::OnEnable() {
    if (!runOnStart) return;
    // The direction of the last run is kept: a fade that was played backward fades back again.
    currentParam_ = TweenRun::PresetFor(transitionParams, -1, duration, delay, easing);
    t_ = 0.0f;
    BeginTransition();
}

void TransitionAlpha::OnDisable() {
    if (!removed_) Apply(from);
}

void TransitionAlpha::startAnim(bool forward, int trIndex) {
    currentParam_ = TweenRun::PresetFor(transitionParams, trIndex, duration, delay, easing);
    t_ = forward ? 0.0f : currentParam_.duration;
    dir_ = forward ? 1 : -1;
    BeginTransition();
}

void TransitionAlpha::BeginTransition() {
    CancelInvoke();
    if (currentParam_.delay > 0.0f) {
        Invoke([this] { isRunning_ = true; }, delay);
        return;
    }
    currentParam_.delay = 0.0f;
    isRunning_ = true;
}

void TransitionAlpha::Update() {
    if (!isRunning_) return;
    t_ += engine::Time::deltaTime() * static_cast<float>(dir_);
    Apply(Easing::changeValue(from, to, t_, currentParam_.duration, currentParam_.easing));
    const TweenRun::End end = TweenRun::EndOf(t_, dir_, currentParam_.duration);
    if (end != TweenRun::End::None) EndRun(end == TweenRun::End::AtTo);
}

void TransitionAlpha::EndRun(bool atTo) {
    Apply(atTo ? to : from);
    switch (type) {
        case TweenType::PingPong:
            t_ = dir_ == 1 ? duration : 0.0f;
            dir_ = -dir_;
            completeAction.Invoke(gameObject().Path());
            break;
        case TweenType::Loop:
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
    if (useDelayInLoop && type != TweenType::Once) {
        // Blink-then-rest: every further run waits its delay again.
        isRunning_ = false;
        BeginTransition();
    }
    if (oneTime) {
        removed_ = true;
        engine::Destroy(this);
    }
}

void TransitionAlpha::resetAlphaToBegin() { Apply(from); }

void TransitionAlpha::resetAlphaToEnd() { Apply(to); }

void TransitionAlpha::Apply(float alpha) {
    TintTarget(gameObject(), TintTarget::Reach::ColourOrGroup).SetAlpha(alpha);
}

}  // namespace Tumblekin
