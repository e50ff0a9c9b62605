#include "presentation/TransitionColor.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIActions.h"
#include "presentation/Easing.h"
#include "presentation/TintTarget.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransitionColor> kTransitionColor("TransitionColor", [](auto& f) {
    f.Field("from", &TransitionColor::from).Field("to", &TransitionColor::to);
    BaseTween::DescribeRunFields(f, false, false);
});

const bool kTransitionColorActions = [] {
    engine::UIActions::Register<TransitionColor>("resetColorToBegining", &TransitionColor::resetColorToBegining);
    engine::UIActions::Register<TransitionColor>("resetColorToEnd", &TransitionColor::resetColorToEnd);
    return true;
}();

}  // namespace

void TransitionColor::Start() {
    if (runOnStart) RunOwnFields();
}

void TransitionColor::ShowAt(float t) {
    const float d = currentParam_.duration;
    const EaseType curve = currentParam_.easing;
    Apply({Easing::changeValue(from.r, to.r, t, d, curve), Easing::changeValue(from.g, to.g, t, d, curve),
           Easing::changeValue(from.b, to.b, t, d, curve), Easing::changeValue(from.a, to.a, t, d, curve)});
}

void TransitionColor::resetColorToBegining() { Apply(from); }

void TransitionColor::resetColorToEnd() { Apply(to); }

void TransitionColor::Apply(engine::Color colour) {
    TintTarget(gameObject(), TintTarget::Reach::ColourOnly).SetColour(colour);
}

}  // namespace Tumblekin
