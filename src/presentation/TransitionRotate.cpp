#include "presentation/TransitionRotate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIActions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/Easing.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransitionRotate> kTransitionRotate("TransitionRotate", [](auto& f) {
    f.Field("from", &TransitionRotate::from)
        .Field("to", &TransitionRotate::to)
        .Field("Direction", &TransitionRotate::Direction)
        .Field("isEffectedByTimeScale", &TransitionRotate::isEffectedByTimeScale);
    BaseTween::DescribeRunFields(f, false, true);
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
    if (runOnStart) RunOwnFields();
}

float TransitionRotate::FrameTime() const {
    return isEffectedByTimeScale ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
}

void TransitionRotate::ShowAt(float t) {
    Apply(Easing::changeValue(from, to, t, currentParam_.duration, currentParam_.easing));
}

void TransitionRotate::resetToBegin() { Apply(from); }

void TransitionRotate::resetToEnd() { Apply(to); }

// The game is flat, so of the Euler angles Direction x angle only the turn about the view axis shows.
void TransitionRotate::Apply(float angle) { transform().SetLocalRotation(Direction.z * angle); }

}  // namespace Tumblekin
