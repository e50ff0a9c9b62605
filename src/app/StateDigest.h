#pragma once

#include <cstdint>

namespace Tumblekin {

// One number for where the game stands: the clocks, the game's random stream,
// every object (name, active flag, local placement) and every saved value. A
// replay that computes the same number at the same frame is on the recorded road.
class StateDigest {
public:
    static uint64_t Compute();
};

}  // namespace Tumblekin
