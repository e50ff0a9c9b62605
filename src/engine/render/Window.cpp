/*
 * Opens and owns the process's one SDL window. gCurrent serves both as the guard against a second
 * window and as the answer of current(); Open sets it and the destructor clears it. Open starts
 * the SDL video and event subsystems, and the destructor stops them, or Open itself does so when
 * the window cannot be created, so starts and stops stay paired.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "WindowNative.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
Window* gCurrent = nullptr;
}

Window::Window(WindowSettings settings, std::unique_ptr<Native> native)
    : settings_(std::move(settings)), native_(std::move(native)) {}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (gCurrent) {
        error = "a game window is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the display (SDL video): ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, settings.width), std::max(1, settings.height), flags);
    if (!window) {
        error = std::string("cannot open the game window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    if (!settings.iconFile.empty()) {
        if (SDL_Surface* icon = IMG_Load(settings.iconFile.c_str())) {
            // SDL copies the icon's pixels, so the surface can be freed at once. A missing icon
            // only logs a warning, and the window still opens.
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("the window icon " + settings.iconFile + " could not be read: " + IMG_GetError());
        }
    }
    auto native = std::make_unique<Native>();
    native->window = window;
    std::unique_ptr<Window> result(new Window(settings, std::move(native)));
    gCurrent = result.get();
    // No renderer has been attached yet, so this first size comes from the window itself.
    const Vec2 drawable = result->size();
    Screen::SetSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    return result;
}

Window::~Window() {
    // The window is destroyed before its subsystem is shut down, as SDL needs the video subsystem
    // to do it.
    if (gCurrent == this) gCurrent = nullptr;
    if (native_ && native_->window) SDL_DestroyWindow(native_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Window* Window::current() { return gCurrent; }

void Window::ToggleFullscreen() { SetFullscreen(!isFullscreen()); }

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(native_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
    // Read back from SDL rather than copied from the argument, so a refused switch leaves the
    // setting matching the real state.
    settings_.fullscreen = isFullscreen();
}

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(native_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::SetTitle(const std::string& title) {
    settings_.title = title;
    SDL_SetWindowTitle(native_->window, title.c_str());
}

Vec2 Window::size() const {
    int w = 0, h = 0;
    // Renderer output is measured in pixels, while the window size is in screen units; the two can
    // differ on high-density displays.
    if (SDL_Renderer* renderer = SDL_GetRenderer(native_->window)) {
        SDL_GetRendererOutputSize(renderer, &w, &h);
    } else {
        SDL_GetWindowSize(native_->window, &w, &h);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine
