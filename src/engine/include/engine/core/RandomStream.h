#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// One seeded sequence of random draws (xoshiro256**, our own generator and our
// own draws, so every machine gets the same numbers). The game's draws come
// from one stream; looks, sounds and the autoplay bot each draw from another,
// so they never shift the numbers a match is decided by.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);

    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Real in [minInclusive, maxInclusive]; either end may come out.
    float Range(float minInclusive, float maxInclusive);
    // Real in [0, 1].
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec2 OnUnitCircle();
    Color ColorHSV();  // an opaque random colour

    uint64_t NextBits();
    // Folds the generator's position into one number (replays compare it).
    uint64_t StateDigest() const;

private:
    uint64_t state_[4] = {};
};

}  // namespace engine
