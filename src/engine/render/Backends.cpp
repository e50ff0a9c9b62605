/*
 * Provides the places a DrawList can go: nowhere, the game window, or a picture in memory. The
 * Create functions acquire the SDL objects, report failure through `error` with a null result, and
 * hand the objects to a backend that then owns them. Drawing itself is passed to an SdlDrawer tied
 * to the backend's renderer, so the drawer is destroyed before that renderer.
 */
#include "Backends.h"

#include <SDL.h>
#include <SDL_image.h>

#include "WindowNative.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {

// Echoes the current Screen size, so a caller that copies the output size into Screen changes
// nothing when headless.
Vec2 NullRenderBackend::outputSize() const { return Screen::size(); }

std::unique_ptr<WindowRenderBackend> WindowRenderBackend::Create(Window& window, std::string& error) {
    SDL_Window* native = window.native().window;
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (window.settings().vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(native, -1, flags);
    // The fallback asks for no vsync, whatever the settings say.
    if (!renderer) renderer = SDL_CreateRenderer(native, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot draw in the game window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Log::Info(std::string("drawing with SDL's ") + info.name + " renderer" +
                  ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync on" : ""));
    return std::unique_ptr<WindowRenderBackend>(new WindowRenderBackend(renderer));
}

WindowRenderBackend::WindowRenderBackend(SDL_Renderer* renderer)
    : renderer_(renderer), drawer_(std::make_unique<SdlDrawer>(renderer, false)) {}

WindowRenderBackend::~WindowRenderBackend() {
    drawer_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
}

Vec2 WindowRenderBackend::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void WindowRenderBackend::Draw(const DrawList& list) {
    drawer_->Draw(list);
    SDL_RenderPresent(renderer_);
}

std::unique_ptr<OffscreenRenderBackend> OffscreenRenderBackend::Create(int width, int height, std::string& error) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        error = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is outside 1..8192";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("cannot make an offscreen picture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        // No backend owns the surface yet, so it must be released here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderBackend>(new OffscreenRenderBackend(surface, renderer));
}

OffscreenRenderBackend::OffscreenRenderBackend(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), renderer_(renderer), drawer_(std::make_unique<SdlDrawer>(renderer, true)) {}

OffscreenRenderBackend::~OffscreenRenderBackend() {
    // Teardown runs opposite to creation: the drawer uses the renderer, and the renderer draws
    // into the surface.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Vec2 OffscreenRenderBackend::outputSize() const {
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

void OffscreenRenderBackend::Draw(const DrawList& list) {
    drawer_->Draw(list);
    // SDL may queue draw commands; flushing puts them into the surface, which SavePng and
    // ReadPixel read directly.
    SDL_RenderFlush(renderer_);
}

bool OffscreenRenderBackend::SavePng(const std::string& file, std::string& error) const {
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

void OffscreenRenderBackend::ReadPixel(int x, int y, unsigned char rgba[4]) const {
    // Points outside the picture read as transparent black.
    rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    // Surface rows run from the top while y runs from the bottom: in a picture 100 high, y = 0 is
    // row 99.
    const int row = surface_->h - 1 - y;
    // The pitch is the row length in bytes and may exceed w * 4, so rows are stepped by it rather
    // than by the width.
    const auto* pixel = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    for (int i = 0; i < 4; ++i) rgba[i] = pixel[i];
}

}  // namespace engine
