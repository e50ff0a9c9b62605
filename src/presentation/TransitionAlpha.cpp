#include "presentation/TransitionAlpha.h"

#include "presentation/Easing.h"
#include "presentation/TintTarget.h"

namespace Tumblekin {

void TransitionAlpha::OnEnable() {
    if (!runOnStart) return;
    // The direction of the last run is kept: a fade that was played backward fades back again.
    t_ = 0.0f;
    RunOwnFields();
}

void TransitionAlpha::ShowAt(float t) {
    Apply(Easing::changeValue(from, to, t, currentParam_.duration, currentParam_.easing));
}

void TransitionAlpha::resetAlphaToBegin() { Apply(from); }

void TransitionAlpha::resetAlphaToEnd() { Apply(to); }

void TransitionAlpha::Apply(float alpha) {
    TintTarget(gameObject(), TintTarget::Reach::ColourOrGroup).SetAlpha(alpha);
}

}  // namespace Tumblekin
