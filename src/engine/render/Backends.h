#pragma once

#include <memory>
#include <string>

#include "SdlDrawer.h"
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Window;

// Headless: no picture, and the list is not even built.
class NullRenderBackend final : public RenderBackend {
public:
    bool wantsDrawList() const override { return false; }
    Vec2 outputSize() const override;
    void Draw(const DrawList&) override {}
};

// The window's SDL renderer: hardware with vsync when the settings ask, else software.
class WindowRenderBackend final : public RenderBackend {
public:
    static std::unique_ptr<WindowRenderBackend> Create(Window& window, std::string& error);
    ~WindowRenderBackend() override;
    Vec2 outputSize() const override;
    void Draw(const DrawList& list) override;

private:
    explicit WindowRenderBackend(SDL_Renderer* renderer);
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlDrawer> drawer_;
};

// An RGBA picture in memory drawn by SDL's software renderer: no window, no display.
class OffscreenRenderBackend final : public RenderBackend {
public:
    static std::unique_ptr<OffscreenRenderBackend> Create(int width, int height, std::string& error);
    ~OffscreenRenderBackend() override;
    Vec2 outputSize() const override;
    void Draw(const DrawList& list) override;
    // PNG of what was drawn last; false with `error` when the file cannot be written.
    bool SavePng(const std::string& file, std::string& error) const;
    // The pixel at screen point (x, y) (origin bottom-left), RGBA 0..255.
    void ReadPixel(int x, int y, unsigned char rgba[4]) const;

private:
    OffscreenRenderBackend(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlDrawer> drawer_;
};

}  // namespace engine
