#include "presentation/TransitionScale.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/Easing.h"

namespace Tumblekin {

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
