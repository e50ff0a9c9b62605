#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FontLibrary.h"
#include "Tessellator.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Image;

// Draws a draw list with an SDL_Renderer (the window's, or a software one on
// an offscreen surface): shapes and lines as batched triangle geometry,
// images and text as textured quads. Does not present.
class SdlDrawer {
public:
    // exactTextSizes: rasterise text at its exact pixel size (screenshots) rather
    // than at the nearest of a few sizes (windows, where zooming would otherwise
    // make new text textures every frame).
    SdlDrawer(SDL_Renderer* renderer, bool exactTextSizes);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list);

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int lastUsed = 0;
    };
    struct ImageTexture {
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        int lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, int, bool, int, int>;  // text, pixels, bold, wrap, alignment

    void SetTexture(SDL_Texture* texture);
    void SetClip(const DrawItem& item);
    void Flush();
    void DrawImage(const DrawItem& item);
    void DrawText(const DrawList& list, const DrawItem& item);
    const TextTexture* TextFor(std::string_view text, int pixels, bool bold, int wrapPixels, TextAlignment alignment);
    SDL_Texture* TextureFor(const Image& image);
    void Evict();

    SDL_Renderer* renderer_;
    bool exactTextSizes_;
    float screenHeight_ = 0.0f;
    Tessellator tess_;
    SDL_Texture* currentTexture_ = nullptr;
    bool currentClipped_ = false;
    Rect currentClip_;
    int frame_ = 0;
    FontLibrary fonts_;
    std::map<TextKey, TextTexture> texts_;
    std::map<const Image*, ImageTexture> images_;
};

}  // namespace engine
