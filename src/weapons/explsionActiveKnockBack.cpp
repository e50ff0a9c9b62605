#include "weapons/explsionActiveKnockBack.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<explsionActiveKnockBack> kExplsionActiveKnockBack(
    "explsionActiveKnockBack", [](auto& f) { f.Field("KnockBack", &explsionActiveKnockBack::KnockBack); });

}  // namespace

void explsionActiveKnockBack::OnEnable() {
    if (engine::GameObject* push = KnockBack.Get()) push->SetActive(true);
}

}  // namespace Tumblekin
