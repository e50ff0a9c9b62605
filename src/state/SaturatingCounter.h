#pragma once

#include "state/StoredValue.h"

#include <cstdint>

namespace Tumblekin {

// Coins, level counters and rotations are 32-bit integers in the save. An edited save can hold
// any value, so every change to them stops at the ends of the range instead of wrapping round
// (2,147,483,647 coins plus a win must not become a debt).
class SaturatingCounter {
public:
    SaturatingCounter() = delete;

    static int32_t Add(int32_t value, int64_t amount);
    static int32_t Clamp(int64_t value);
    // Counters counted up one at a time (levels, map sequence, rotations).
    static void Increment(int32_t& counter) { counter = Add(counter, 1); }
    static void Increment(StoredInt& counter) { counter = Add(counter, 1); }
};

}  // namespace Tumblekin
