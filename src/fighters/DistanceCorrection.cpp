#include "fighters/DistanceCorrection.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<DistanceCorrection> kDistanceCorrection("DistanceCorrection", [](auto& f) {
    f.Field("InitPosition", &DistanceCorrection::InitPosition).Field("InitRotation", &DistanceCorrection::InitRotation);
});

}  // namespace

void DistanceCorrection::OnEnable() {
    InitPosition = transform().position().xy();
    InitRotation = transform().rotation();
}

void DistanceCorrection::OnDisable() {
    transform().SetPosition({InitPosition.x, InitPosition.y, 0.0f});
    transform().SetRotation(InitRotation);
}

}  // namespace Tumblekin
