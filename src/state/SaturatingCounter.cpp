#include "state/SaturatingCounter.h"

#include <algorithm>
#include <limits>

namespace Tumblekin {

int32_t SaturatingCounter::Clamp(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t SaturatingCounter::Add(int32_t value, int64_t amount) {
    // Any step beyond 2^40 saturates all the same; bounding it keeps the sum inside 64 bits.
    constexpr int64_t kLargestStep = int64_t(1) << 40;
    const int64_t step = std::clamp<int64_t>(amount, -kLargestStep, kLargestStep);
    return Clamp(int64_t(value) + step);
}

}  // namespace Tumblekin
