#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/OverlayDrawSource.h"

namespace engine {

// The root of a screen-space user interface. Layout is written for a
// 1920x1080 reference screen; the canvas scales it to the real screen with
// scaleFactor = 2^lerp(log2(w/1920), log2(h/1080), matchWidthOrHeight), so
// 0.5 keeps a phone-like layout balanced between wide and tall windows.
// Its own object's RectTransform (if any) is made to cover the whole screen
// in reference units. Canvases draw over the world, lower sortingOrder first.
class Canvas : public Component, public OverlayDrawSource {
public:
    Canvas();
    ~Canvas() override;
    const char* TypeName() const override { return "Canvas"; }

    Vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    float scaleFactor() const;
    // Size of the whole screen in reference (canvas) units.
    Vec2 canvasSize() const;
    // Canvas units (origin at the screen's centre) to screen pixels.
    Affine2 canvasToScreen() const;
    // A screen pixel in canvas units measured from the screen's bottom-left corner, and back:
    // the frame in which a layout on this canvas places things "on the screen".
    Vec2 ScreenToCanvasPoint(Vec2 screenPoint) const;
    Vec2 CanvasPointToScreen(Vec2 canvasPoint) const;

    // The root canvas an object is laid out on (the outermost canvas above or on it), or null.
    static Canvas* RootOf(const GameObject& object);

    int overlayOrder() const override { return sortingOrder; }
    void AppendOverlayDraws(DrawList& list) override;

    // Canvases in drawing order (lowest sortingOrder first).
    static std::vector<Canvas*> InDrawOrder();
};

}  // namespace engine
