#include "presentation/TransitionColor.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIActions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "presentation/Easing.h"
#include "presentation/TintTarget.h"
#include "presentation/TweenRun.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransitionColor> kTransitionColor("TransitionColor", [](auto& f) {
    f.Field("from", &TransitionColor::from)
        .Field("to", &TransitionColor::to)
        .Field("duration", &TransitionColor::duration)
        .Field("delay", &TransitionColor::delay)
        .Field("type", &TransitionColor::type)
        .Field("easing", &TransitionColor::easing)
        .Field("runOnStart", &TransitionColor::runOnStart)
        .Field("oneTime", &TransitionColor::oneTime)
        .Field("completeAction", &TransitionColor::completeAction)
        .Field("transitionParams", &TransitionColor::transitionParams);
});

const bool kTransitionColorActions = [] {
    engine::UIActions::Register<TransitionColor>("resetColorToBegining", &TransitionColor::resetColorToBegining);
    engine::UIActions::Register<TransitionColor>("resetColorToEnd", &TransitionColor::resetColorToEnd);
    return true;
}();

}  // namespace

void TransitionColor::Start() {
    if (!runOnStart) return;
    currentParam_ = TweenRun::PresetFor(transitionParams, -1, duration, delay, easing);
    BeginTransition();
}

void TransitionColor::start(bool forward, int trIndex) {
    currentParam_ = TweenRun::PresetFor(transitionParams, trIndex, duration, delay, easing);
    t_ = forward ? 0.0f : currentParam_.duration;
    dir_ = forward ? 1 : -1;
    BeginTransition();
}

void TransitionColor::BeginTransition() {
    CancelInvoke();
    if (currentParam_.delay > 0.0f) {
        Invoke([this] { isRunning_ = true; }, delay);
        return;
    }
    currentParam_.delay = 0.0f;
    isRunning_ = true;
}

engine::Color TransitionColor::ColourAt(float t) const {
    const float d = currentParam_.duration;
    const EaseType curve = currentParam_.easing;
    return {Easing::changeValue(from.r, to.r, t, d, curve), Easing::changeValue(from.g, to.g, t, d, curve),
            Easing::changeValue(from.b, to.b, t, d, curve), Easing::changeValue(from.a, to.a, t, d, curve)};
}

void TransitionColor::Update() {
    if (!isRunning_) return;
    t_ += engine::Time::deltaTime() * static_cast<float>(dir_);
    Apply(ColourAt(t_));
    const TweenRun::End end = TweenRun::EndOf(t_, dir_, currentParam_.duration);
    if (end != TweenRun::End::None) EndRun(end == TweenRun::End::AtTo);
}

void TransitionColor::EndRun(bool atTo) {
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
    if (oneTime) engine::Destroy(this);
}

void TransitionColor::resetColorToBegining() { Apply(from); }

void TransitionColor::resetColorToEnd() { Apply(to); }

void TransitionColor::Apply(engine::Color colour) {
    TintTarget(gameObject(), TintTarget::Reach::ColourOnly).SetColour(colour);
}

}  // namespace Tumblekin
