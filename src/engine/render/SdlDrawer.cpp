/*
 * Turns the items of a draw list into SDL geometry calls, keeping their order. Triangles gather in
 * one tessellator until the texture or the clip rectangle changes; Flush then sends them under the
 * state they were built for, so SetClip and SetTexture have to run before an item's vertices are
 * added. Image and text textures live in caches stamped with the frame counter, and Evict drops
 * the stale ones after the frame's last flush. Positions have y pointing up until Flush and
 * SetClip turn them over for SDL.
 */
#include "SdlDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
// Raster sizes for text in windows: a zooming camera reuses these instead of
// making a texture per frame; each is at most a quarter larger than the size drawn.
constexpr std::array<int, 26> kTextSizes = {6,  8,  10, 12, 14, 16, 18, 20, 22, 24,  28,  32,  36,
                                            40, 44, 48, 56, 64, 72, 80, 96, 112, 128, 160, 192, 256};
constexpr int kEvictAfterFrames = 180;

// Out-of-range colours saturate instead of wrapping round: 1.2 gives 255, and 0.5 gives 127.5,
// rounded to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Without `exact` this picks the first listed size that is not smaller, so text is normally shrunk
// rather than enlarged: 33 pixels uses 36. Above 256 the last size is used and the quad stretches
// it.
int RasterSize(float pixels, bool exact) {
    if (exact) return std::clamp(static_cast<int>(std::lround(pixels)), 4, 512);
    for (int size : kTextSizes)
        if (static_cast<float>(size) >= pixels) return size;
    return kTextSizes.back();
}

// The enum is read as rows of three: value 5 gives 5 % 3 = 2, right, and 5 / 3 = 1, middle.
// Reordering the enum would break both functions.
int HorizontalOf(TextAlignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int VerticalOf(TextAlignment a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, bool exactTextSizes) : renderer_(renderer), exactTextSizes_(exactTextSizes) {}

// The textures belong to renderer_, so the SDL renderer has to outlive this object.
SdlDrawer::~SdlDrawer() {
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    for (auto& [key, image] : images_) SDL_DestroyTexture(image.texture);
}

void SdlDrawer::Draw(const DrawList& list) {
    ++frame_;
    // SetClip and Flush both use this height to flip y, so it is set before the first item.
    screenHeight_ = list.screenSize.y;
    const Color c = list.clearColor;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // These fields must agree with the renderer state just set, because SetTexture and SetClip
    // skip their work when nothing seems to have changed.
    currentTexture_ = nullptr;
    currentClipped_ = false;
    tess_.Clear();
    for (const DrawItem& item : list.items) {
        SetClip(item);
        switch (item.kind) {
            case DrawKind::Shape:
                if (item.shape == SpriteShape::Image) {
                    DrawImage(item);
                } else {
                    // Untextured triangles must not join a pending image or text batch, or they
                    // would be sent with that batch's texture.
                    SetTexture(nullptr);
                    tess_.AddShape(item, list.polygonPoints);
                }
                break;
            case DrawKind::Line:
                SetTexture(nullptr);
                tess_.AddLine(item, list.linePoints);
                break;
            case DrawKind::Text:
                DrawText(list, item);
                break;
        }
    }
    // The last batch has no later state change to push it out, and it needs its clip rectangle and
    // texture still in place.
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    Evict();
}

void SdlDrawer::SetTexture(SDL_Texture* texture) {
    if (texture == currentTexture_) return;
    Flush();
    currentTexture_ = texture;
}

void SdlDrawer::SetClip(const DrawItem& item) {
    // The stored rectangle only counts while clipping is on; two unclipped items match whatever
    // their clip fields hold.
    if (item.clipped == currentClipped_ && (!item.clipped || item.clip == currentClip_)) return;
    Flush();
    currentClipped_ = item.clipped;
    currentClip_ = item.clip;
    if (!item.clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges round outwards so partly covered pixels stay visible. The y flip swaps top and bottom:
    // on a screen 720 high, a clip with y 100 and height 50 runs from row 570 to row 620.
    const int left = static_cast<int>(std::floor(item.clip.x));
    const int right = static_cast<int>(std::ceil(item.clip.x + item.clip.width));
    const int top = static_cast<int>(std::floor(screenHeight_ - (item.clip.y + item.clip.height)));
    const int bottom = static_cast<int>(std::ceil(screenHeight_ - item.clip.y));
    SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlDrawer::Flush() {
    if (tess_.empty()) {
        tess_.Clear();
        return;
    }
    // Kept between calls so that its capacity is reused instead of allocating for each batch.
    static thread_local std::vector<SDL_Vertex> vertices;
    vertices.resize(tess_.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Tessellator::Vertex& v = tess_.vertices[i];
        vertices[i].position = {v.position.x, screenHeight_ - v.position.y};
        vertices[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        vertices[i].tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_RenderGeometry(renderer_, currentTexture_, vertices.data(), static_cast<int>(vertices.size()),
                       tess_.indices.data(), static_cast<int>(tess_.indices.size()));
    tess_.Clear();
}

// Returns the cached texture while the image's version is unchanged, otherwise uploads the pixels
// again. Null means there is nothing to draw, either because the image has no area or because SDL
// could not make the texture.
SDL_Texture* SdlDrawer::TextureFor(const Image& image) {
    ImageTexture& entry = images_[&image];
    entry.lastUsed = frame_;
    if (entry.texture && entry.version == image.version()) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    if (image.width() <= 0 || image.height() <= 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!texture) {
        Log::Error("cannot make a texture for image \"" + image.name() + "\": " + SDL_GetError());
        entry.version = image.version();
        return nullptr;
    }
    // The last argument is the row length in bytes: four per RGBA pixel, with no padding between
    // rows.
    SDL_UpdateTexture(texture, nullptr, image.pixels().data(), image.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.texture = texture;
    entry.version = image.version();
    return texture;
}

void SdlDrawer::DrawImage(const DrawItem& item) {
    if (!item.image) return;
    SDL_Texture* texture = TextureFor(*item.image);
    if (!texture) return;
    SetTexture(texture);
    const float hw = item.size.x * 0.5f, hh = item.size.y * 0.5f;
    // Corners go bottom left, top left, top right, bottom right, the order AddTexturedQuad expects
    // when it assigns texture coordinates.
    const Vec2 corners[4] = {item.transform.Apply({-hw, -hh}), item.transform.Apply({-hw, hh}),
                             item.transform.Apply({hw, hh}), item.transform.Apply({hw, -hh})};
    tess_.AddTexturedQuad(corners, item.uv, item.color);
}

const SdlDrawer::TextTexture* SdlDrawer::TextFor(std::string_view text, int pixels, bool bold, int wrapPixels,
                                                 TextAlignment alignment) {
    // Only the horizontal alignment is in the key, since the vertical one moves the quad without
    // changing the rendered pixels. Colour is left out too, because text is rendered white and
    // tinted by its vertices.
    TextKey key{std::string(text), pixels, bold, wrapPixels, HorizontalOf(alignment)};
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TextTexture entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = fonts_.Get(pixels, bold)) {
        static constexpr int kAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
        TTF_SetFontWrappedAlign(font, kAlign[HorizontalOf(alignment)]);
        const std::string owned(text);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(std::max(0, wrapPixels)));
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            }
        }
    }
    // Failures are stored as well, with a null texture, so a string that cannot be rendered is not
    // tried again every frame. Map nodes do not move, so the returned pointer survives later
    // insertions.
    auto [inserted, ok] = texts_.emplace(std::move(key), entry);
    return inserted->second.texture ? &inserted->second : nullptr;
}

void SdlDrawer::DrawText(const DrawList& list, const DrawItem& item) {
    const std::string_view text = list.TextOf(item);
    if (text.empty() || item.fontSize <= 0.0f) return;
    const float scaleY = Vec2{item.transform.c, item.transform.d}.Length();
    const float pixels = item.fontSize * scaleY;
    if (pixels < 3.0f) return;  // too small to read: leave it out
    const int raster = RasterSize(pixels, exactTextSizes_);
    // Converts raster pixels to the item's own units. Font size 20 at scale 1.5 needs 30 pixels;
    // rasterised at 32 that is 0.625 units per pixel, so a box 200 wide wraps at 320 pixels. A
    // wrap of 0 breaks at newlines only.
    const float localPerRaster = item.fontSize / static_cast<float>(raster);
    const int wrap = item.wrap && item.size.x > 0.0f ? static_cast<int>(item.size.x / localPerRaster) : 0;
    const TextTexture* texture = TextFor(text, raster, item.bold, wrap, item.alignment);
    if (!texture) return;
    SetTexture(texture->texture);

    const float tw = static_cast<float>(texture->width) * localPerRaster;
    const float th = static_cast<float>(texture->height) * localPerRaster;
    const float bw = item.size.x, bh = item.size.y;
    const int h = HorizontalOf(item.alignment), v = VerticalOf(item.alignment);
    // The box is centred on the local origin and the text may be narrower or wider than it. With a
    // box 200 wide and text 120 wide, left is -100, -60 or -20 for left, centre and right.
    const float left = h == 0 ? -bw * 0.5f : (h == 1 ? -tw * 0.5f : bw * 0.5f - tw);
    const float top = v == 0 ? bh * 0.5f : (v == 1 ? th * 0.5f : -bh * 0.5f + th);
    Vec2 corners[4] = {item.transform.Apply({left, top - th}), item.transform.Apply({left, top}),
                       item.transform.Apply({left + tw, top}), item.transform.Apply({left + tw, top - th})};
    // Snap to whole pixels so upright text stays crisp.
    const Vec2 snap{std::round(corners[1].x) - corners[1].x, std::round(corners[1].y) - corners[1].y};
    for (Vec2& corner : corners) corner += snap;
    if (item.outlineColor.a > 0.0f) {
        // The outline is the same texture drawn eight times around the text, before the text
        // itself so that the fill ends up on top. Its offset is 6% of the text height but at least
        // one pixel: 50 pixel text gets 3.
        const float o = std::max(1.0f, pixels * 0.06f);
        const Vec2 offsets[8] = {{o, 0}, {-o, 0}, {0, o}, {0, -o}, {o, o}, {-o, o}, {o, -o}, {-o, -o}};
        for (const Vec2& offset : offsets) {
            Vec2 moved[4] = {corners[0] + offset, corners[1] + offset, corners[2] + offset, corners[3] + offset};
            tess_.AddTexturedQuad(moved, Rect{0, 0, 1, 1}, item.outlineColor);
        }
    }
    tess_.AddTexturedQuad(corners, Rect{0, 0, 1, 1}, item.color);
}

void SdlDrawer::Evict() {
    // The caches are scanned once in 60 frames. An entry last used in frame 1 is 179 frames old at
    // frame 180 and stays, then goes at frame 240.
    if (frame_ % 60 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = images_.begin(); it != images_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
