/*
 * Holds the window's requests and its last reported size in one static record, where marks set a
 * flag and readers poll it. Reading does not clear a flag.
 */
#include "engine/input/InputEvents.h"

namespace engine {
namespace {

struct WindowEvents {
    bool quit = false;
    bool fullscreenToggle = false;
    bool resized = false;
    Vec2 size{1280.0f, 720.0f};
};

WindowEvents& Events() {
    static WindowEvents events;
    return events;
}

}  // namespace

bool InputEvents::quitRequested() { return Events().quit; }
void InputEvents::RequestQuit() { Events().quit = true; }
void InputEvents::ClearQuitRequest() { Events().quit = false; }
bool InputEvents::fullscreenToggleRequested() { return Events().fullscreenToggle; }
bool InputEvents::windowResized() { return Events().resized; }
Vec2 InputEvents::windowSize() { return Events().size; }
void InputEvents::MarkFullscreenToggle() { Events().fullscreenToggle = true; }

void InputEvents::MarkWindowResized(Vec2 newSize) {
    Events().resized = true;
    Events().size = newSize;
}

// Ends the one-frame flags only. A quit request stays until ClearQuitRequest or Reset, and the
// size stays at the last one reported.
void InputEvents::ClearFrameEvents() {
    Events().fullscreenToggle = false;
    Events().resized = false;
}

void InputEvents::Reset() { Events() = WindowEvents{}; }

}  // namespace engine
