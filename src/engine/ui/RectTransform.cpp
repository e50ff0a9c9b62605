/*
 * Works out where a UI rectangle lies from its anchors, pivot and size, and moves it to given
 * points. RectIn gives the rectangle around its own pivot, LocalToParent places that pivot in the
 * parent, and LocalToScreen adds the parent's transform. A root canvas object is the exception:
 * its layout space supplies both rectangle and transform. Nothing is cached here, so results
 * follow the current fields, and the setters only change anchoredPosition or sizeDelta.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "UITree.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
const ComponentRegistration<RectTransform> kRectTransform("RectTransform", [](auto& f) {
    f.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
});

// The anchors claim a share of the parent and sizeDelta adds to it: anchors 0.25 and 0.75 in a
// width of 400 with sizeDelta -20 give 180. With equal anchors sizeDelta is the size itself.
Vec2 SizeIn(const RectTransform& r, const Rect& parent) {
    return {(r.anchorMax.x - r.anchorMin.x) * parent.width + r.sizeDelta.x,
            (r.anchorMax.y - r.anchorMin.y) * parent.height + r.sizeDelta.y};
}

bool IsRootCanvasObject(const GameObject& object) {
    if (!object.GetComponent<Canvas>()) return false;
    for (const GameObject* up = object.ParentObject(); up; up = up->ParentObject())
        if (up->GetComponent<Canvas>()) return false;
    return true;
}
}  // namespace

// Solves SizeIn for sizeDelta: a width of 300 under anchors 0 and 1 in a parent 400 wide needs
// -100. Axis 0 is the width, any other value the height.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    if (axis == 0) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.width;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.height;
    }
}

Rect RectTransform::ParentRect() const { return ParentLayoutSpace(gameObject()).rect; }

Rect RectTransform::rect() const {
    if (IsRootCanvasObject(gameObject())) return LayoutSpaceOf(gameObject()).rect;
    return RectIn(ParentRect());
}

// The pivot is the local origin: size 200x100 with pivot 0.5, 0.5 gives a rectangle starting at
// -100, -50.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vec2 size = SizeIn(*this, parentRect);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The pivot sits between the anchors, moved by anchoredPosition. For a parent from -200 to 200,
// anchors 0 and 1, pivot 0.5 and offset 10, x is -200 + 400 * 0.5 + 10 = 10. The transform
// supplies only rotation and scale; its position is not read.
Affine2 RectTransform::LocalToParent(const Rect& parentRect) const {
    const Vec2 parentMin{parentRect.x, parentRect.y};
    const Vec2 parentSize{parentRect.width, parentRect.height};
    const Vec2 anchorLow{parentMin.x + anchorMin.x * parentSize.x, parentMin.y + anchorMin.y * parentSize.y};
    const Vec2 anchorHigh{parentMin.x + anchorMax.x * parentSize.x, parentMin.y + anchorMax.y * parentSize.y};
    const Vec2 pivotPoint{anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot.x + anchoredPosition.x,
                          anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot.y + anchoredPosition.y};
    const Vec3 scale = transform().localScale();
    return Affine2::TRS(pivotPoint, transform().localRotation(), {scale.x, scale.y});
}

Vec2 RectTransform::PivotInParent() const { return LocalToParent(ParentRect()).Apply({0.0f, 0.0f}); }

// anchoredPosition is added unscaled to the pivot point, so adding the missing distance lands
// exactly there, whatever the anchors are.
void RectTransform::SetPivotInParent(Vec2 parentPoint) {
    anchoredPosition = anchoredPosition + (parentPoint - PivotInParent());
}

void RectTransform::SetPivotScreenPosition(Vec2 screenPoint) {
    Affine2 toParent;
    // A parent space scaled to zero cannot be inverted; the position then stays as it was.
    if (!ParentLayoutSpace(gameObject()).localToScreen.Inverse(toParent)) return;
    SetPivotInParent(toParent.Apply(screenPoint));
}

// Corner 3 is the bottom right in the order GetWorldCorners uses. Without a canvas the point stays
// in screen coordinates, and MoveBottomRightOnCanvasTo reads it the same way.
Vec2 RectTransform::BottomRightOnCanvas() const {
    Vec3 corners[4];
    GetWorldCorners(corners);
    const Canvas* canvas = Canvas::RootOf(gameObject());
    return canvas ? canvas->ScreenToCanvasPoint(corners[3].xy()) : corners[3].xy();
}

void RectTransform::MoveBottomRightOnCanvasTo(Vec2 canvasPoint) {
    const Canvas* canvas = Canvas::RootOf(gameObject());
    Vec3 corners[4];
    GetWorldCorners(corners);
    const Vec2 target = canvas ? canvas->CanvasPointToScreen(canvasPoint) : canvasPoint;
    // Moving the pivot changes neither size nor rotation, so the corner follows by the same
    // distance: from (300, 100) to (320, 90) the pivot moves by (20, -10).
    SetPivotScreenPosition(LocalToScreen().Apply({0.0f, 0.0f}) + (target - corners[3].xy()));
}

Affine2 RectTransform::LocalToScreen() const {
    if (IsRootCanvasObject(gameObject())) return LayoutSpaceOf(gameObject()).localToScreen;
    const LayoutSpace parent = ParentLayoutSpace(gameObject());
    return parent.localToScreen * LocalToParent(parent.rect);
}

// The order is fixed, before rotation: bottom left, top left, top right, bottom right. The results
// are screen points.
void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    // One walk up the tree gives both the rectangle and where it lies on the screen.
    const LayoutSpace space = LayoutSpaceOf(gameObject());
    const Rect r = space.rect;
    const Affine2& toScreen = space.localToScreen;
    corners[0] = toScreen.Apply({r.x, r.y});
    corners[1] = toScreen.Apply({r.x, r.y + r.height});
    corners[2] = toScreen.Apply({r.x + r.width, r.y + r.height});
    corners[3] = toScreen.Apply({r.x + r.width, r.y});
}

// The upright box around all four corners, since rotation can make any of them the outermost. A
// 100x100 square turned by 45 degrees gives about 141x141.
Rect RectTransform::GetScreenRect() const {
    Vec3 corners[4];
    GetWorldCorners(corners);
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vec3& c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// True means the point could be converted, not that it lies inside. The result is relative to the
// pivot, and the camera is not used.
bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera*,
                                                       Vec2& localPoint) {
    Affine2 toLocal;
    if (!rect.LocalToScreen().Inverse(toLocal)) {
        localPoint = {};
        return false;
    }
    localPoint = toLocal.Apply(screenPoint);
    return true;
}

// Tests in local space, so a rotated rectangle is matched exactly and not by its bounding box; one
// scaled to zero contains no point.
bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine
