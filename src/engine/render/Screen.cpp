/*
 * Holds one screen size for the whole process, kept at no less than 1 by 1, so a minimised
 * window's 0 by 0 becomes 1 by 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
Vec2 Screen::size() { return {static_cast<float>(gWidth), static_cast<float>(gHeight)}; }

void Screen::SetSize(int width, int height) {
    gWidth = std::max(1, width);
    gHeight = std::max(1, height);
}

void Screen::Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

}  // namespace engine
