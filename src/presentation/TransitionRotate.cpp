#include "presentation/TransitionRotate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIActions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/Easing.h"
#include "presentation/TweenRun.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransitionRotate> kTransitionRotate("TransitionRotate", [](auto& f) {
    f.Field("from", &TransitionRotate::from)
        .Field("to", &TransitionRotate::to)
        .Field("Direction", &TransitionRotate::Direction)
        .Field("isEffectedByTimeScale", &TransitionRotate::isEffectedByTimeScale)
        .Field("duration", &TransitionRotate::duration)
        .Field("delay", &TransitionRotate::delay)
        .Field("type", &TransitionRotate::type)
        .Field("easing", &TransitionRotate::easing)
        .Field("runOnStart", &TransitionRotate::runOnStart)
        .Field("oneTime", &TransitionRotate::oneTime)
        .Field("useDelayInLoop", &TransitionRotate::useDelayInLoop)
        .Field("completeAction", &TransitionRotate::completeAction)
        .Field("transitionParams", &TransitionRotate::transitionParams);
});

const bool kTransitionRotateActions = [] {
    engine::UIActions::Register<TransitionRotate>("playForward", &TransitionRotate::playForward);
    engine::UIActions::Register<TransitionRotate>("playReverse", &TransitionRotate::playReverse);
    engine::UIActions::Register<TransitionRotate>("pause", &TransitionRotate::pause);
    engine::UIActions::Register<TransitionRotate>("resetToBegin", &TransitionRotate::resetToBegin);
    engine::UIActions::Register<TransitionRotate>("resetToEnd", &TransitionRotate::resetToEnd);
    return true;
}();

}  // namespace

void TransitionRotate::Start() {
    if (!runOnStart) return;
    currentParam_ = TweenRun::PresetFor(transitionParams, -1, duration, delay, easing);
    BeginTransition();
}

void TransitionRotate::start(bool forward, int trIndex) {
    currentParam_ = TweenRun::PresetFor(transitionParams, trIndex, duration, delay, easing);
    t_ = forward ? 0.0f : currentParam_.duration;
    dir_ = forward ? 1 : -1;
    BeginTransition();
}

void TransitionRotate::BeginTransition() {
    CancelInvoke();
    if (currentParam_.delay > 0.0f) {
        Invoke([this] { isRunning_ = true; }, delay);
        return;
    }
    currentParam_.delay = 0.0f;
    isRunning_ = true;
}

void TransitionRotate::Update() {
    if (!isRunning_) return;
    const float frame = isEffectedByTimeScale ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    t_ += frame * static_cast<float>(dir_);
    Apply(Easing::changeValue(from, to, t_, currentParam_.duration, currentParam_.easing));
    const TweenRun::End end = TweenRun::EndOf(t_, dir_, currentParam_.duration);
    if (end != TweenRun::End::None) EndRun(end == TweenRun::End::AtTo);
}

void TransitionRotate::EndRun(bool atTo) {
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
        isRunning_ = false;
        BeginTransition();
    }
    if (oneTime) engine::Destroy(this);
}

void TransitionRotate::resetToBegin() { Apply(from); }

void TransitionRotate::resetToEnd() { Apply(to); }

// The game is flat, so of the Euler angles Direction x angle only the turn about the view axis shows.
void TransitionRotate::Apply(float angle) { transform().SetLocalRotation(Direction.z * angle); }

}  // namespace Tumblekin
