/*
 * Generates repeatable random numbers and shapes them into ranges, points and colours. Seed fills
 * the state words, NextBits steps them, and the other draws are built on it, so the number and
 * order of calls decide the later results.
 */
#include "engine/core/RandomStream.h"

namespace engine {

namespace {
// Advances x on each call, so one seed yields a different word for each part of the state. It also
// spreads out a seed of 0, which matters because an all-zero state would produce zeros forever.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& word : state_) word = SplitMix(x);
}

// xoshiro256**
uint64_t RandomStream::NextBits() {
    uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

uint64_t RandomStream::StateDigest() const {
    uint64_t digest = 0;
    // Rotating before each word makes the digest depend on the order of the words as well as on
    // their values.
    for (uint64_t word : state_) digest = RotateLeft(digest, 17) ^ word;
    return digest;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the minimum without drawing, so the stream does not
    // advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, since the distance between two ints can exceed what an int holds.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits;
    do bits = NextBits();
    while (bits >= limit);
    // With Range(3, 9) the span is 6, so the remainder is 0..5 and the result 3..8.
    return static_cast<int>(minInclusive + static_cast<int64_t>(bits % span));
}

float RandomStream::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        // Draws from the enclosing square and retries outside the circle, which keeps points
        // evenly spread. The number of draws used therefore varies.
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vec2 RandomStream::OnUnitCircle() { return Vec2::FromAngle(Range(0.0f, 360.0f)); }

Color RandomStream::ColorHSV() { return {Value(), Value(), Value(), 1.0f}; }

}  // namespace engine
