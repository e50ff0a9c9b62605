/*
 * Offers one main random stream for the game plus four side streams, all set from a single seed.
 * The plain calls draw from the main stream, while Of returns a side stream, so draws made there
 * do not shift the game's sequence. Seeding again with the same value makes all of them repeat.
 */
#include "engine/core/Random.h"

#include <array>

namespace engine {

uint64_t Random::seed_ = 0;

namespace {
constexpr size_t kSideStreams = 4;

// Each side stream starts from the seed mixed with its own constant, so two
// streams never walk the same sequence.
uint64_t SideSeed(uint64_t seed, size_t stream) { return seed ^ (0xD1B54A32D192ED03ull * (stream + 1)); }

std::array<RandomStream, kSideStreams>& SideStreams() {
    // Seeded with 0 on first use, matching the initial seed_ and the game stream, so results
    // repeat even if Seed is not called.
    static std::array<RandomStream, kSideStreams> streams = [] {
        std::array<RandomStream, kSideStreams> fresh;
        for (size_t i = 0; i < kSideStreams; ++i) fresh[i].Seed(SideSeed(0, i));
        return fresh;
    }();
    return streams;
}
}  // namespace

RandomStream& Random::Game() {
    static RandomStream game(0);
    return game;
}

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    Game().Seed(seed);
    for (size_t i = 0; i < kSideStreams; ++i) SideStreams()[i].Seed(SideSeed(seed, i));
}

uint64_t Random::CurrentSeed() { return seed_; }

// The stream's value is used as an index and must be below kSideStreams.
RandomStream& Random::Of(Stream stream) { return SideStreams()[static_cast<size_t>(stream)]; }
// Covers the game stream alone; drawing from side streams leaves the digest unchanged.
uint64_t Random::GameStateDigest() { return Game().StateDigest(); }

uint64_t Random::NextBits() { return Game().NextBits(); }
int Random::Range(int minInclusive, int maxExclusive) { return Game().Range(minInclusive, maxExclusive); }
float Random::Value() { return Game().Value(); }
float Random::Range(float minInclusive, float maxInclusive) { return Game().Range(minInclusive, maxInclusive); }
Vec2 Random::InsideUnitCircle() { return Game().InsideUnitCircle(); }
Vec3 Random::InsideUnitSphere() { return Game().InsideUnitSphere(); }
Vec2 Random::OnUnitCircle() { return Game().OnUnitCircle(); }
Color Random::ColorHSV() { return Game().ColorHSV(); }

}  // namespace engine
