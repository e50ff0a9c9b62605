/*
 * Reshapes the object every physics step: unequal sides close in on each other, and once they
 * match, the square shrinks to at most kLargestBox.
 */
#include "weapons/solidEncre.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Tumblekin {
namespace {

// One dimension a quarter of the way toward the other.
float TowardOther(float own, float other) {
    // Both sides move, so 8 by 4 becomes 7 by 5 and the gap halves each step.
    const float gap = std::fabs(own - other);
    return own > other ? own - 0.25f * gap : own + 0.25f * gap;
}

}  // namespace

void solidEncre::Start() { DimChanger = 0.5f; }

void solidEncre::FixedUpdate() {
    const engine::Vec3 scale = transform().localScale();
    const float sx = scale.x;
    const float sy = scale.y;
    if (std::fabs(std::fabs(sx) - std::fabs(sy)) > kSquareTolerance) {
        xDim = TowardOther(sx, sy);
        yDim = TowardOther(sy, sx);
    } else {
        xDim = sx;
        // The last cut can land below the limit: 5.3 becomes 4.8.
        if (xDim > kLargestBox) xDim -= DimChanger;
        yDim = xDim;
    }
    transform().SetLocalScale({xDim, yDim, 1.0f});
}

}  // namespace Tumblekin
