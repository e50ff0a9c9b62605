/*
 * Reseeds the engine's shared random generator and checks what callers may rely on: the int form
 * of Range excludes its upper bound, the float form may touch both bounds, and one seed gives one
 * sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using namespace engine;

TEST(Random, IntegerDrawsNeverReachTheUpperBound) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // Staying in bounds would also hold for a generator stuck on one value, so this asks that 0, 1
    // and 2 each turn up.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Random::Range(5, 5), 5);  // empty range
}

TEST(Random, RealDrawsStayInsideTheClosedRange) {
    Random::Seed(3);
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 2.0f);
        Vec2 c = Random::InsideUnitCircle();
        ASSERT_LE(c.SqrLength(), 1.0f);
        Vec3 s = Random::InsideUnitSphere();
        ASSERT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random::Seed(42);
    std::vector<uint64_t> first;
    for (int i = 0; i < 16; ++i) first.push_back(Random::NextBits());
    Random::Seed(42);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Random::NextBits(), first[static_cast<size_t>(i)]);
}
