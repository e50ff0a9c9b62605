/*
 * Completes Window::Native for sources that need the SDL handle itself.
 */
#pragma once

#include "engine/render/Window.h"

struct SDL_Window;

namespace engine {

struct Window::Native {
    SDL_Window* window = nullptr;
};

}  // namespace engine
