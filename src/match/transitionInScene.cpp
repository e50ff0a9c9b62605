/*
 * Raises and lowers an overlay's alpha in equal steps of unscaled time, as a flash or a lasting
 * cover.
 */
#include "match/transitionInScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "presentation/TintTarget.h"

namespace Tumblekin {

void transitionInScene::OnEnable() { Transition = true; }

void transitionInScene::Start() { Transition = OneTime; }

void transitionInScene::Update() {
    for (int due = clock_.StepsDue(engine::Time::unscaledDeltaTime()); due > 0; --due) Step();
}

void transitionInScene::Step() {
    if (Transition) {
        Transparent = std::min(1.0f, Transparent + SpeedTrans);
        // Looks one step ahead to turn before passing the peak: with steps of 0.25 and a peak of
        // 0.9, it turns at 0.75.
        if (!OneTime && Transparent + SpeedTrans > kFlashPeak) Transition = false;
    } else {
        Transparent = std::max(0.0f, Transparent - SpeedTrans);
    }
    TintTarget(gameObject(), TintTarget::Reach::ColourOnly).SetAlpha(Transparent);
}

}  // namespace Tumblekin
