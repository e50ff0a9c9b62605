#pragma once

#include "engine/core/Math.h"

namespace engine {

// Window-level events the input system picks up while polling, for the app's
// loop and the window: it reads them after each frame.
class InputEvents {
public:
    // The window's close button (or the OS) asked to quit; stays set until cleared.
    static bool quitRequested();
    static void RequestQuit();
    static void ClearQuitRequest();

    // F11 was pressed this frame: toggle full screen.
    static bool fullscreenToggleRequested();
    // The window changed size this frame; windowSize() is the new size in pixels.
    static bool windowResized();
    static Vec2 windowSize();

    // Engine side: the input system marks these; the frame start clears the per-frame ones.
    static void MarkFullscreenToggle();
    static void MarkWindowResized(Vec2 newSize);
    static void ClearFrameEvents();
    static void Reset();
};

}  // namespace engine
