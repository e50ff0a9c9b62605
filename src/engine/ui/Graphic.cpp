/*
 * Multiplies a graphic's colour by its tint, channel by channel.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::EffectiveColor() const {
    // Alpha multiplies too: 0.5 under a 0.5 tint gives 0.25.
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace engine
