#include "presentation/TransitionMove.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "presentation/Easing.h"

namespace Tumblekin {

void TransitionMove::Awake() { rectTransform_ = GetComponent<engine::RectTransform>(); }

void TransitionMove::OnEnable() {
    if (!runOnEnable) return;
    StopAllCoroutines();
    isRunning_ = false;
    t_ = 0.0f;
    dir_ = 1;
    RunOwnFields();
}

void TransitionMove::Start() {
    if (runOnStart && !runOnEnable) RunOwnFields();
}

float TransitionMove::FrameTime() const { return engine::Time::unscaledDeltaTime(); }

void TransitionMove::ShowAt(float t) {
    Apply(Easing::changeVector2(from, to, t, currentParam_.duration, currentParam_.easing));
}

void TransitionMove::PrepareStart() {
    // Also when running backward: the rectangle shows `from` for a frame before it jumps to
    // `to` and slides back, which is how the menus have always looked on the way out.
    Apply(from);
}

void TransitionMove::StartAfterDelay() {
    StopAllCoroutines();
    StartCoroutine(RealtimeDelayRoutine());
}

void TransitionMove::resetPositionToBegin() { Apply(from); }

void TransitionMove::resetPositionToEnd() { Apply(to); }

void TransitionMove::Apply(engine::Vec2 position) {
    if (engine::RectTransform* rect = rectTransform_.Get()) rect->SetAnchoredPosition(position);
}

}  // namespace Tumblekin
