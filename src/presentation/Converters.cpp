/*
 * Converts between "#RRGGBB" text and engine colours. HexToColor reads each channel as a two-digit
 * byte through HexByte, and ColorToHex goes back through ChannelByte. A bad digit travels up as
 * -1, so a single check covers all three channels.
 */
#include "presentation/Converters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace Tumblekin {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// -1 when the two characters at `at` are not a hex pair.
int HexByte(std::string_view digits, size_t at) {
    // Both characters must exist: "FFF" fails at green, which needs positions 2 and 3. Characters
    // after the sixth are not read.
    if (at + 1 >= digits.size()) return -1;
    const int high = HexDigit(digits[at]);
    const int low = HexDigit(digits[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

int ChannelByte(float channel) {
    // nearbyint follows the default rounding mode: halves go to the even neighbour.
    const float scaled = std::nearbyint(channel * 255.0f);
    // Clamping keeps each channel to two hex digits. A channel of 0.5 scales to 127.5, rounds to
    // 128 and prints as 80.
    return static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
}

}  // namespace

engine::Color Converters::HexToColor(std::string_view hex) {
    std::string_view digits = hex;
    while (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    const int red = HexByte(digits, 0);
    const int green = HexByte(digits, 2);
    const int blue = HexByte(digits, 4);
    if (red < 0 || green < 0 || blue < 0) {
        engine::Log::Error("Converters.HexToColor: \"" + std::string(hex) + "\" is not a #RRGGBB colour");
        return engine::Color::Black();
    }
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
}

std::string Converters::ColorToHex(engine::Color color) {
    // Seven characters and the terminating zero fill the buffer exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
    return text;
}

}  // namespace Tumblekin
