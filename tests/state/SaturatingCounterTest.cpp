#include "state/SaturatingCounter.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tumblekin {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct AddCase {
    int32_t value;
    int64_t amount;
    int32_t expected;
};

// An edited save can hold any 32-bit number: a payout or a price stops at the ends, never wraps.
TEST(SaturatingCounterTest, AddingStopsAtTheEndsOfTheRange) {
    const AddCase cases[] = {
        {50, 25, 75},          {kMax, 25, kMax},           {kMax - 10, 100, kMax},
        {kMin, -5, kMin},      {10, -int64_t(kMax), -kMax + 10}, {0, int64_t(1) << 62, kMax},
        {0, -(int64_t(1) << 62), kMin}, {kMin, int64_t(kMax) * 2 + 2, kMax},
    };
    for (const AddCase& c : cases)
        EXPECT_EQ(SaturatingCounter::Add(c.value, c.amount), c.expected) << c.value << " + " << c.amount;
}

TEST(SaturatingCounterTest, CountersCountedUpStayAtTheTop) {
    int32_t level = kMax - 1;
    SaturatingCounter::Increment(level);
    SaturatingCounter::Increment(level);
    EXPECT_EQ(level, kMax);
    EXPECT_EQ(SaturatingCounter::Clamp(int64_t(1000000) * 100000), kMax);
}

}  // namespace
}  // namespace Tumblekin
