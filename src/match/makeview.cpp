/*
 * Swings the object's scale between two bounds derived from its starting x scale, a fixed fraction
 * per physics step.
 */
#include "match/makeview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tumblekin {

void makeview::Start() {
    taille = transform().localScale().x;
    normaltaille = taille;
    Maxtaille = normaltaille * kSwing;
    Mintaille = normaltaille / kSwing;
}

void makeview::FixedUpdate() {
    const float height = newButtonGrwo ? taille * 0.5f + 0.1f : taille;
    transform().SetLocalScale(engine::Vec3{taille, height, taille});
    taille += (grow ? 1.0f : -1.0f) * normaltaille / kStepsPerSize;
    // Tested after the step, so the scale can pass a bound by up to one step before turning.
    if (taille > Maxtaille) grow = false;
    if (taille < Mintaille) grow = true;
}

}  // namespace Tumblekin
