#include "presentation/TransitionScale.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIActions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/Easing.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransitionScale> kTransitionScale("TransitionScale", [](auto& f) {
    f.Field("from", &TransitionScale::from).Field("to", &TransitionScale::to);
    BaseTween::DescribeRunFields(f, true, false);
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

void TransitionScale::Update() {
    transitionIsRunning = isRunning_;
    BaseTween::Update();
}

float TransitionScale::FrameTime() const { return engine::Time::unscaledDeltaTime(); }

void TransitionScale::ShowAt(float t) {
    Apply(Easing::changeVector3(from, to, t, currentParam_.duration, currentParam_.easing));
}

void TransitionScale::stopPlaying() {
    StopAllCoroutines();
    isRunning_ = false;
    Apply(from);
}

void TransitionScale::resetPositionToBegin() { Apply(from); }

void TransitionScale::resetPositionToEnd() { Apply(to); }

void TransitionScale::Apply(engine::Vec3 scale) { transform().SetLocalScale(scale); }

}  // namespace Tumblekin
