#include "presentation/TransitionScale.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIActions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/Easing.h"
#include "presentation/TweenRun.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransitionScale> kTransitionScale("TransitionScale", [](auto& f) {
    f.Field("from", &TransitionScale::from)
        .Field("to", &TransitionScale::to)
        .Field("duration", &TransitionScale::duration)
        .Field("delay", &TransitionScale::delay)
        .Field("type", &TransitionScale::type)
        .Field("easing", &TransitionScale::easing)
        .Field("runOnStart", &TransitionScale::runOnStart)
        .Field("runOnEnable", &TransitionScale::runOnEnable)
        .Field("oneTime", &TransitionScale::oneTime)
        .Field("completeAction", &TransitionScale::completeAction)
        .Field("transitionParams", &TransitionScale::transitionParams);
});

const bool kTransitionScaleActions = [] {
    engine::UIActions::Register<TransitionScale>("playForward", &TransitionScale::playForward);
    engine::UIActions::Register<TransitionScale>("playReverse", &TransitionScale::playReverse);
    engine::UIActions::Register<TransitionScale>("stopPlaying", &TransitionScale::stopPlaying);
    engine::UIActions::Register<TransitionScale>("resetPositionToBegin", &TransitionScale::resetPositionToBegin);
    engine::UIActions::Register<TransitionScale>("resetPositionToEnd", &TransitionScale::resetPositionToEnd);
    return true;
}();

}  // namespace

void TransitionScale::OnEnable() {
    // A panel pops open every time it is shown; with runOnStart the run restarts
    // from the component's own fields, which is the same forward run.
    playForward();
    if (runOnStart) start(true, -1);
}

void TransitionScale::OnDisable() {
    if (!removed_) Apply(from);
}

void TransitionScale::start(bool forward, int trIndex) {
    currentParam_ = TweenRun::PresetFor(transitionParams, trIndex, duration, delay, easing);
    t_ = forward ? 0.0f : currentParam_.duration;
    dir_ = forward ? 1 : -1;
    BeginTransition();
}

void TransitionScale::BeginTransition() {
    StopAllCoroutines();
    if (currentParam_.delay > 0.0f) {
        StartCoroutine(DelayRoutine());
        return;
    }
    currentParam_.delay = 0.0f;
    isRunning_ = true;
}

engine::Routine TransitionScale::DelayRoutine() {
    co_await engine::WaitForSecondsRealtime(delay);
    isRunning_ = true;
}

void TransitionScale::stopPlaying() {
    StopAllCoroutines();
    isRunning_ = false;
    Apply(from);
}

void TransitionScale::Update() {
    transitionIsRunning = isRunning_;
    if (!isRunning_) return;
    t_ += engine::Time::unscaledDeltaTime() * static_cast<float>(dir_);
    Apply(Easing::changeVector3(from, to, t_, currentParam_.duration, currentParam_.easing));
    const TweenRun::End end = TweenRun::EndOf(t_, dir_, currentParam_.duration);
    if (end != TweenRun::End::None) EndRun(end == TweenRun::End::AtTo);
}

void TransitionScale::EndRun(bool atTo) {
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
    if (oneTime) {
        removed_ = true;
        engine::Destroy(this);
    }
}

void TransitionScale::resetPositionToBegin() { Apply(from); }

void TransitionScale::resetPositionToEnd() { Apply(to); }

void TransitionScale::Apply(engine::Vec3 scale) { transform().SetLocalScale(scale); }

}  // namespace Tumblekin
