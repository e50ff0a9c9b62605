#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/RandomStream.h"

namespace engine {

// The random source of the game. Seeded with --seed, so a match with the same
// seed and input plays out the same on every machine. The static draws are the
// game's own stream; presentation and the autoplay bot take theirs from Of(),
// all seeded from the same seed, so a sparkle, a sound variation or the bot's
// wobble never changes what the game draws next.
class Random {
public:
    enum class Stream { Bot, Particles, Audio, Ui };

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

    // The stream of one part that must not touch the game's draws.
    static RandomStream& Of(Stream stream);
    // The game stream's position (for the state digest of replays).
    static uint64_t GameStateDigest();

private:
    static RandomStream& Game();
    static uint64_t seed_;
};

}  // namespace engine
