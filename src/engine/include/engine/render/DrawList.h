#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/TextAlignment.h"

namespace engine {

class Image;

// What one frame draws, back to front, in screen pixels (origin bottom-left,
// y up). Building it walks the scene; drawing it is the backend's job, so the
// list can be built, checked and timed without any window.
enum class DrawKind : std::uint8_t { Shape, Line, Text };

// One point of a line or trail: screen position, full width in pixels, colour.
struct LinePoint {
    Vec2 position;
    float width = 1.0f;
    Color color;
};

struct DrawItem {
    DrawKind kind = DrawKind::Shape;
    SpriteShape shape = SpriteShape::Box;
    // Local space of the item to screen pixels; shapes and text boxes are
    // centred on the local origin and `size` large.
    Affine2 transform;
    Vec2 size{1.0f, 1.0f};
    float cornerRadius = 0.0f;  // local units (RoundedBox)
    Color color;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;  // local units
    const Image* image = nullptr;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // part of the image shown, 0..1 from its top-left corner

    // Polygon corners (local) or line points, in the list's point arrays.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool loop = false;  // closed line

    // Text: bytes in the list's text buffer, line height in local units.
    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
    float fontSize = 16.0f;
    bool bold = false;
    bool wrap = false;
    TextAlignment alignment = TextAlignment::MiddleCenter;

    // Screen-space clip (scroll views); off unless `clipped`.
    bool clipped = false;
    Rect clip;

    // World items are sorted by these; overlay (UI) items keep their order.
    int layer = 0;
    int order = 0;
    float depth = 0.0f;
    unsigned long sequence = 0;
};

// The camera's mapping for world renderers.
struct RenderView {
    Affine2 worldToScreen;
    float pixelsPerUnit = 1.0f;
    Vec2 screenSize;
};

class DrawList {
public:
    Vec2 screenSize{1280.0f, 720.0f};
    Color clearColor = Color::Black();
    std::vector<DrawItem> items;
    std::vector<Vec2> polygonPoints;
    std::vector<LinePoint> linePoints;
    std::string text;
    // Items before this index are world items (sorted); the rest are overlay.
    std::size_t worldItemCount = 0;

    // Keeps the capacity, so a steady scene builds without allocating.
    void Clear();
    DrawItem& Add() { return items.emplace_back(); }
    std::uint32_t AddText(std::string_view value);
    std::string_view TextOf(const DrawItem& item) const {
        return std::string_view(text).substr(item.textOffset, item.textLength);
    }
    // Back to front: layer, order, farther depth first, then sequence.
    void SortItems(std::size_t begin, std::size_t end);

private:
    std::vector<std::uint32_t> sortScratch_;
    std::vector<DrawItem> itemScratch_;
};

}  // namespace engine
