#include "presentation/TransitionAlpha.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIActions.h"
#include "presentation/Easing.h"
#include "presentation/TintTarget.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransitionAlpha> kTransitionAlpha("TransitionAlpha", [](auto& f) {
    f.Field("from", &TransitionAlpha::from).Field("to", &TransitionAlpha::to);
    BaseTween::DescribeRunFields(f, true, true);
});

const bool kTransitionAlphaActions = [] {
    engine::UIActions::Register<TransitionAlpha>("playForward", &TransitionAlpha::playForward);
    engine::UIActions::Register<TransitionAlpha>("playReverse", &TransitionAlpha::playReverse);
    engine::UIActions::Register<TransitionAlpha>("resetAlphaToBegin", &TransitionAlpha::resetAlphaToBegin);
    engine::UIActions::Register<TransitionAlpha>("resetAlphaToEnd", &TransitionAlpha::resetAlphaToEnd);
    return true;
}();

}  // namespace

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
