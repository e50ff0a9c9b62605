/*
 * Picks the settings of a run and tells when it has ended, without keeping any state.
 */
#include "presentation/TweenRun.h"

#include <cstddef>

namespace Tumblekin {

TransitionParams TweenRun::PresetFor(const std::vector<TransitionParams>& presets, int trIndex, float duration,
                                     float delay, EaseType easing) {
    if (trIndex < 0 || trIndex >= static_cast<int>(presets.size())) return {duration, delay, easing};
    return presets[static_cast<std::size_t>(trIndex)];
}

TweenRun::End TweenRun::EndOf(float t, int dir, float duration) {
    // The direction must be checked too: a forward run starts at t = 0 and would otherwise end at
    // once.
    if (dir == -1 && t <= 0.0f) return End::AtFrom;
    if (dir == 1 && t >= duration) return End::AtTo;
    return End::None;
}

}  // namespace Tumblekin
