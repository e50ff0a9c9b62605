#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct WindowSettings {
    std::string title = "Tumblekin";
    std::string iconFile;  // a PNG shown by the window manager and the task bar; none when empty
    int width = 1280;   // landscape by default
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;  // desktop-sized borderless full screen
    bool vsync = true;
};

// The game window (windowed runs only; headless runs create none). Opening it
// starts SDL's video; the input system polls the window's events, and the app
// forwards F11 (InputEvents::fullscreenToggleRequested) to ToggleFullscreen.
class Window {
public:
    // Null with `error` saying why when there is no display or SDL refuses.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void ToggleFullscreen();
    void SetFullscreen(bool fullscreen);
    bool isFullscreen() const;
    void SetTitle(const std::string& title);
    // Drawable size in pixels.
    Vec2 size() const;
    const WindowSettings& settings() const { return settings_; }
    // The open window, if any.
    static Window* current();

    struct Native;  // engine side only
    Native& native() const { return *native_; }

private:
    Window(WindowSettings settings, std::unique_ptr<Native> native);
    WindowSettings settings_;
    std::unique_ptr<Native> native_;
};

}  // namespace engine
