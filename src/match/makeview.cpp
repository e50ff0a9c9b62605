#include "match/makeview.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<makeview> kMakeview("makeview", [](auto& f) {
    using M = makeview;
    f.Field("taille", &M::taille)
        .Field("normaltaille", &M::normaltaille)
        .Field("Maxtaille", &M::Maxtaille)
        .Field("Mintaille", &M::Mintaille)
        .Field("grow", &M::grow)
        .Field("newButtonGrwo", &M::newButtonGrwo);
});

}  // namespace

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
    if (taille > Maxtaille) grow = false;
    if (taille < Mintaille) grow = true;
}

}  // namespace Tumblekin
