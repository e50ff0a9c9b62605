#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <cstdint>

#include "engine/core/EngineSystem.h"
#include "engine/render/DrawList.h"

namespace engine {

class Window;
class RenderBackend;

// Draws the scene once per frame, after LateUpdate: builds the draw list
// (world renderers through Camera::main(), sorted; then the overlay canvases)
// and hands it to its backend. Headless runs use the null backend, which
// builds nothing, so simulation costs the same with or without a picture.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The window's SDL renderer (hardware with vsync, falling back to software).
    static std::unique_ptr<RenderSystem> CreateForWindow(Window& window, std::string& error);
    static std::unique_ptr<RenderSystem> CreateHeadless();

    int Order() const override { return SystemOrder::Render; }
    // Publishes the target's size as Screen before anything lays out this frame.
    void BeginFrame() override;
    void Render() override;

    int framesDrawn() const { return framesDrawn_; }
    // Off: frames still publish the screen size but draw nothing (a fast-forwarded replay
    // draws only the last of the frames it plays at once; the game never reads the picture).
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    const DrawList& lastDrawList() const { return list_; }

    // Fills `list` from the current scene for a target of `screenSize` pixels.
    static void BuildDrawList(DrawList& list, Vec2 screenSize);

private:
    std::unique_ptr<RenderBackend> backend_;
    DrawList list_;
    int framesDrawn_ = 0;
    bool drawing_ = true;
};

// One rendered frame in memory: RGBA bytes, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // The pixel at screen point (x, y), origin bottom-left like the screen; clear outside.
    Color PixelAt(int x, int y) const;
};

// Renders the current scene offscreen with SDL's software renderer (no window
// or display needed); Screen is that size while drawing and restored after.
bool RenderPicture(Picture& out, std::string& error, int width = 1280, int height = 720);

// Renders the current scene offscreen with SDL's software renderer (no window
// or display needed) at width x height pixels and writes a PNG. Screen is set
// to that size while drawing and restored after. False with `error` naming
// the file when it cannot be drawn or written.
bool TakeScreenshot(const std::filesystem::path& file, std::string& error, int width = 1280, int height = 720);

}  // namespace engine
