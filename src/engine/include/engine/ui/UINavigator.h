#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Button;

// Moves a focus between the buttons on screen for players without a pointer: the arrow keys
// and a gamepad's d-pad and left stick move it to the nearest button in that direction (a held
// stick repeats as a held key does), Tab to the next one in reading order, Return, Space and
// the pad's A press it. Only buttons a press could reach take part (the topmost thing under
// their centre is the button itself), so a dialog keeps the focus among its own buttons. The focused button wears a bright outline.
class UINavigator {
public:
    // While off (a fight runs and the arrows steer the fighter) the arrows move nothing; Tab
    // and the press keys still work on a focus that exists. On by default.
    static void SetArrowNavigation(bool enabled);
    static bool arrowNavigation();

    // Called once a frame after the pointers were routed.
    static void Update();

    static Button* focused();
    static void Focus(Button* button);
    static void ClearFocus();
    // Forgets the focus without touching the button (scene changes, tests).
    static void Reset();

    static constexpr float kOutlineWidth = 8.0f;
};

}  // namespace engine
