#pragma once

#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// Stable key names for recordings ("Escape", "A", "Left").
std::string_view KeyName(Key key);
Key KeyFromName(std::string_view name);  // Key::Unknown when not a key name

}  // namespace engine
