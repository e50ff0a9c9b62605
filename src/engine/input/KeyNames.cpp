/*
 * Converts between Key values and the names used in recordings, through one table indexed by the
 * enum's number.
 */
#include "KeyNames.h"

#include <array>

namespace engine {
namespace {

// The order has to follow the Key enum, because the position is the key.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
    "Left", "Right", "Up", "Down",
    "Escape", "Return", "Space", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

// A missing entry would leave the last slot empty and fail here.
static_assert(kNames.back() == "F12", "every key needs a name");

}  // namespace

// An out-of-range key reads as Unknown.
std::string_view KeyName(Key key) {
    auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

Key KeyFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Key>(i);
    }
    return Key::Unknown;
}

}  // namespace engine
