#pragma once

#include "presentation/EaseType.h"

namespace Tumblekin {

// A preset of a tween: how long one run takes, how long it waits first, and its curve.
struct TransitionParams {
    // Length of one run. Units: seconds, on the tween's clock.
    float duration = 1.0f;
    // Wait before the run. Units: seconds, on the tween's clock.
    float delay = 0.0f;
    // The curve of the run.
    EaseType easing = EaseType::Linear;
};

}  // namespace Tumblekin
