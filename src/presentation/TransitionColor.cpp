/*
 * Blends between two colours over a run and paints each step through a TintTarget built for that
 * step alone.
 */
#include "presentation/TransitionColor.h"

#include "presentation/Easing.h"
#include "presentation/TintTarget.h"

namespace Tumblekin {

void TransitionColor::Start() {
    if (runOnStart) RunOwnFields();
}

void TransitionColor::ShowAt(float t) {
    const float d = currentParam_.duration;
    const EaseType curve = currentParam_.easing;
    // The four channels, alpha included, are eased separately but with the same time, duration and
    // curve.
    Apply({Easing::changeValue(from.r, to.r, t, d, curve), Easing::changeValue(from.g, to.g, t, d, curve),
           Easing::changeValue(from.b, to.b, t, d, curve), Easing::changeValue(from.a, to.a, t, d, curve)});
}

void TransitionColor::resetColorToBegining() { Apply(from); }

void TransitionColor::resetColorToEnd() { Apply(to); }

void TransitionColor::Apply(engine::Color colour) {
    TintTarget(gameObject(), TintTarget::Reach::ColourOnly).SetColour(colour);
}

}  // namespace Tumblekin
