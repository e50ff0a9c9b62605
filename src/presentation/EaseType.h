#pragma once

namespace Tumblekin {

// The curve a tween follows between its two values.
enum class EaseType {
    Linear = 0,
    EaseInQuad = 1,
    EaseOutQuad = 2,
};

}  // namespace Tumblekin
