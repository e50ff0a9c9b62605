#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Tumblekin {

// Colours as "#RRGGBB" text, for colour codes typed into the content.
class Converters {
public:
    Converters() = delete;

    // Leading "#" signs are skipped; three pairs of hex digits are red, green and blue
    // (alpha 1). Text that holds fewer than six hex digits there gives opaque black and
    // a logged error naming the text, so a typo in a colour code shows up instead of crashing.
    static engine::Color HexToColor(std::string_view hex);
    // "#RRGGBB" with upper-case digits; channels rounded half to even and clamped; alpha is dropped.
    static std::string ColorToHex(engine::Color color);
};

}  // namespace Tumblekin
