#pragma once

namespace Tumblekin {

// What a tween does when one run reaches its end.
enum class TweenType {
    Once = 0,
    Loop = 1,
    PingPong = 2,
};

}  // namespace Tumblekin
