#include "weapons/BombEffector.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<BombEffector> kBombEffector("BombEffector", [](auto& f) {
    f.Field("Effet", &BombEffector::Effet);
});

}  // namespace

void BombEffector::OnEnable() {
    if (engine::GameObject* effect = Effet.Get()) effect->SetActive(true);
}

}  // namespace Tumblekin
