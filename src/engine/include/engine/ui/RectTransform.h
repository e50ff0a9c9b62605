#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class Camera;

// The layout rectangle of a UI object, relative to its parent's rectangle.
// Anchors are fractions of the parent's rectangle (min = max pins a point;
// apart they stretch); sizeDelta is the size beyond the anchors' span;
// pivot is the point of the rectangle (0..1) placed at anchoredPosition away
// from the anchor point. Rotation and scale come from the object's Transform
// (its local position is not used by layout). Units are canvas units.
class RectTransform : public Component {
public:
    const char* TypeName() const override { return "RectTransform"; }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    void SetAnchoredPosition(Vec2 position) { anchoredPosition = position; }
    void SetSizeDelta(Vec2 size) { sizeDelta = size; }
    // Sets sizeDelta so the rectangle has this size along the axis (0 x, 1 y).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    // Local space (canvas units, pivot at origin) to screen pixels.
    Affine2 LocalToScreen() const;
    // Axis-aligned screen bounds of the rectangle, in pixels.
    Rect GetScreenRect() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    // The parent's rectangle in the parent's local space (the canvas's when at the top).
    Rect ParentRect() const;

    // The screen point in `rect`'s local space (pivot at origin, canvas units).
    // The camera is unused by screen-space canvases and may be null. False when
    // the rectangle is squashed to nothing and the point cannot be mapped.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                             const Camera* camera = nullptr);

    // Where the pivot sits in the parent's local space, and the anchoredPosition that puts it
    // at another point there (anchors and pivot unchanged), or at a screen pixel.
    Vec2 PivotInParent() const;
    void SetPivotInParent(Vec2 parentPoint);
    void SetPivotScreenPosition(Vec2 screenPoint);
    // The bottom-right corner in canvas units from the screen's bottom-left corner, and the
    // move (of anchoredPosition) that puts that corner at such a point. Unrotated rectangles.
    Vec2 BottomRightOnCanvas() const;
    void MoveBottomRightOnCanvasTo(Vec2 canvasPoint);

    // The rectangle's placement inside a parent rectangle: local-to-parent map.
    Affine2 LocalToParent(const Rect& parentRect) const;
    // The rectangle in its own local space when its parent's rectangle is parentRect.
    Rect RectIn(const Rect& parentRect) const;
};

}  // namespace engine
