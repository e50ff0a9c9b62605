/*
 * Turns a power's index into a colour by looking it up in a list.
 */
#include "weapons/PowerPalette.h"

namespace Tumblekin {

engine::Color PowerPalette::ThreePowers(int power) {
    static constexpr engine::Color kColours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};
    return Pick(power, kColours);
}

engine::Color PowerPalette::Pick(int power, std::span<const engine::Color> colours) {
    // An empty list has no last colour to fall back on, so it gives white.
    if (colours.empty()) return engine::Color::White();
    const bool inList = power >= 0 && static_cast<size_t>(power) < colours.size();
    return inList ? colours[static_cast<size_t>(power)] : colours.back();
}

}  // namespace Tumblekin
