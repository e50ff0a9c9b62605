#pragma once

#include <vector>

#include "presentation/TransitionParams.h"

namespace Tumblekin {

// The rules every menu tween shares about presets and the ends of a run.
class TweenRun {
public:
    TweenRun() = delete;

    enum class End { None, AtFrom, AtTo };

    // Preset number `trIndex`, or, for -1 or an index past the list, a fresh
    // preset made of the tween's own fields.
    static TransitionParams PresetFor(const std::vector<TransitionParams>& presets, int trIndex, float duration,
                                      float delay, EaseType easing);
    // A backward run ends at `from` once t falls to 0; a forward one at `to` once it reaches the duration.
    static End EndOf(float t, int dir, float duration);
};

}  // namespace Tumblekin
