#include "presentation/TransitionRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/Easing.h"

namespace Tumblekin {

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
