#pragma once

#include "presentation/EaseType.h"

namespace Tumblekin {

// A preset of a tween: how long one run takes, how long it waits first, and its curve.
struct TransitionParams {
    float duration = 1.0f;
    float delay = 0.0f;
    EaseType easing = EaseType::Linear;
};

}  // namespace Tumblekin
