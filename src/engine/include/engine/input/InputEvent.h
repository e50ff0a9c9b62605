#pragma once

#include "engine/core/Math.h"

namespace engine {

// One change of the player's hands, as every source (SDL, ScriptedInput,
// virtual sticks, replays) reports it. The input state applies a frame's
// events in order at the start of that frame.
struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Back };
    Type type = Type::Back;
    int id = 0;  // fingerId, Key or mouse button
    Vec2 position;
};

}  // namespace engine
