#pragma once

#include "engine/core/Math.h"

namespace engine {

// Pointer events at screen points straight into the EventSystem, without the
// input module (tests of UI behaviour). Each call is delivered at once.
class UIPointerSimulator {
public:
    static void Press(Vec2 screenPoint, int pointerId = 0);
    // Moves in `steps` equal steps (each one drag event once past the threshold).
    static void Drag(Vec2 toScreenPoint, int pointerId = 0, int steps = 1);
    static void Release(int pointerId = 0);
    static void Tap(Vec2 screenPoint, int pointerId = 0);
    // The pointer's last position (where Release lets go).
    static Vec2 Position(int pointerId = 0);
};

}  // namespace engine
