/*
 * Saves position and rotation on enable and writes them back on disable. Depth is not saved: z
 * returns as 0.
 */
#include "fighters/DistanceCorrection.h"

#include "engine/core/Transform.h"

namespace Tumblekin {

void DistanceCorrection::OnEnable() {
    InitPosition = transform().position().xy();
    InitRotation = transform().rotation();
}

void DistanceCorrection::OnDisable() {
    transform().SetPosition({InitPosition.x, InitPosition.y, 0.0f});
    transform().SetRotation(InitRotation);
}

}  // namespace Tumblekin
