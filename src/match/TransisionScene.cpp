/*
 * Moves a black overlay's opacity towards 1 or 0, taking as many equal steps per frame as the
 * clock reports due.
 */
#include "match/TransisionScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "presentation/TintTarget.h"

namespace Tumblekin {

void TransisionScene::OnEnable() { Transition = true; }

// Undoes the flag OnEnable set, so an overlay present from the beginning clears instead of
// darkening.
void TransisionScene::Start() { Transition = false; }

void TransisionScene::Update() {
    for (int due = clock_.StepsDue(engine::Time::unscaledDeltaTime()); due > 0; --due) Step();
}

void TransisionScene::Step() {
    Transparent = Transition ? std::min(1.0f, Transparent + SpeedTrans) : std::max(0.0f, Transparent - SpeedTrans);
    TintTarget(gameObject(), TintTarget::Reach::ColourOnly).SetColour(engine::Color{0.0f, 0.0f, 0.0f, Transparent});
}

}  // namespace Tumblekin
