#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Tumblekin {

// The colour a random-power weapon shows for the power it drew (its trail, its ready symbol, the
// glove's crystal), so a player reads from the colour which special comes next.
class PowerPalette {
public:
    PowerPalette() = delete;

    // The three-power weapons (wand, guitar, iron hand): the first power red, the second green,
    // the third (and anything else) magenta.
    static engine::Color ThreePowers(int power);
    // The colour of `power` in `colours`; a power outside the list takes the last colour.
    static engine::Color Pick(int power, std::span<const engine::Color> colours);
};

}  // namespace Tumblekin
