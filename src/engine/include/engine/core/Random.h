#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// The one random source of the game. Seeded with --seed, so a match with the
// same seed and input plays out the same on every machine (the generator and
// the draws are our own, not the standard library's unspecified ones).
class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();

    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Real in [minInclusive, maxInclusive]; either end may come out.
    static float Range(float minInclusive, float maxInclusive);
    // Real in [0, 1].
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec2 OnUnitCircle();
    static Color ColorHSV();  // an opaque random colour

    static uint64_t NextBits();

private:
    static uint64_t state_[4];
    static uint64_t seed_;
};

}  // namespace engine
