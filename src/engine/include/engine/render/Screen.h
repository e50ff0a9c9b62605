#pragma once

#include "engine/core/Math.h"

namespace engine {

// The size of what is being drawn to, in pixels: the window's drawable area, or
// the offscreen picture while a screenshot is taken. Screen points have their
// origin at the bottom-left corner with y up, like touches. Headless runs keep
// the default landscape 1280x720 so layout and cameras behave as in a window.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    static Vec2 size();
    // The window (on resize) and the offscreen target set it; sizes below 1 are raised to 1.
    static void SetSize(int width, int height);
    static void Reset();
};

}  // namespace engine
