#include "match/FadeClock.h"

#include <algorithm>

namespace Tumblekin {

int FadeClock::StepsDue(double realSeconds) {
    // Slack for frame lengths that arrive rounded to single precision: frames that add up to a
    // step boundary must not miss it.
    constexpr double kSlack = 1e-6;
    owed_ += std::max(0.0, realSeconds);
    int steps = 0;
    while (owed_ + kSlack >= kStepSeconds && steps < kMostStepsPerFrame) {
        owed_ -= kStepSeconds;
        ++steps;
    }
    if (steps == kMostStepsPerFrame) owed_ = std::min(owed_, kStepSeconds);
    return steps;
}

}  // namespace Tumblekin
