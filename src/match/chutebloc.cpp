#include "match/chutebloc.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tumblekin {

void chutebloc::Awake() { wholeScale_ = transform().localScale(); }

// Left alone, a collapsed block would vanish again the step it is shown.
void chutebloc::OnDisable() {
    if (time <= 0.0f) return;
    time = 0.0f;
    transform().SetLocalScale(wholeScale_);
}

void chutebloc::OnCollisionEnter2D(engine::Collision2D&) {
    if (time == 0.0f) time = kCollapseStart;
}

void chutebloc::FixedUpdate() {
    if (time <= 0.0f) return;
    transform().SetLocalScale(engine::Vec3{time, time / kHeightRatio, time});
    time -= kShrinkPerStep;
    if (time < kGoneBelow) gameObject().SetActive(false);
}

}  // namespace Tumblekin
