/*
 * Computes where UI rectangles lie on screen, in two directions. WalkCanvas goes down from a
 * canvas, handing each child a copy of its parent's node, so space, alpha, input flags and clip
 * accumulate without shared state. LayoutSpaceOf and ParentLayoutSpace go up instead, calling each
 * other until they reach an outermost canvas or run out of ancestors. Both directions must apply
 * the same rectangle rules, or layout and drawing would disagree.
 */
#include "UITree.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
Rect CentredRect(Vec2 size) { return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}; }

// The overlap of two rectangles, with zero width or height when they are apart. Spans 0 to 100 and
// 150 to 200 give left 150 and right 100, so the width is clamped from -50 to 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Folds the object's enabled groups into the values inherited from its parent, in component order.
// With an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores parent groups.
// Ignoring also discards what earlier groups on the same object contributed.
void ApplyGroups(const GameObject& object, UINode& node) {
    for (const auto& component : object.Components()) {
        const auto* group = component->As<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (group->ignoreParentGroups) {
            node.alpha = group->alpha;
            node.blocksRaycasts = group->blocksRaycasts;
            node.interactable = group->interactable;
        } else {
            node.alpha *= group->alpha;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
            node.interactable = node.interactable && group->interactable;
        }
    }
}

void Visit(GameObject& object, const UINode& parent, bool isRoot, const std::function<void(const UINode&)>& visit) {
    // Starting from a copy means an object without a RectTransform passes its parent's space and
    // rectangle on to its children unchanged.
    UINode node = parent;
    node.object = &object;
    // The root's space and rectangle were already set from the canvas, so its own RectTransform
    // must not be applied on top.
    if (!isRoot) {
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            node.localToScreen = parent.localToScreen * rect->LocalToParent(parent.rect);
            // The walk knows the parent's rectangle already (rect() would look it up again).
            const Vec2 parentSize{parent.rect.width, parent.rect.height};
            // Anchors 0 to 1 in a parent 800 wide with a sizeDelta of -20 give a width of 780; a
            // pivot of 0.5 then puts the left edge at -390.
            const Vec2 size{(rect->anchorMax.x - rect->anchorMin.x) * parentSize.x + rect->sizeDelta.x,
                            (rect->anchorMax.y - rect->anchorMin.y) * parentSize.y + rect->sizeDelta.y};
            node.rect = {-rect->pivot.x * size.x, -rect->pivot.y * size.y, size.x, size.y};
        }
    }
    ApplyGroups(object, node);
    visit(node);
    // A scroll view shows its content only inside its viewport.
    if (const auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
        Rect viewport;
        if (const RectTransform* view = scroll->ViewportRect()) {
            viewport = view->GetScreenRect();
        } else {
            viewport = {0, 0, 0, 0};
        }
        // This comes after visit(node), so the scroll view itself keeps the clip it inherited and
        // only its descendants get the narrower one. Nested scroll views intersect, so an inner
        // one cannot show content outside the outer one.
        node.clip = node.clipped ? Intersect(node.clip, viewport) : viewport;
        node.clipped = true;
    }
    const Transform& transform = object.transform();
    for (const Transform* child : transform.children()) {
        GameObject& childObject = child->gameObject();
        // Skipping here drops the whole subtree, so descendants need no check of their ancestors.
        if (!childObject.activeSelf() || childObject.IsDestroying()) continue;
        Visit(childObject, node, false, visit);
    }
}
}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(const UINode&)>& visit) {
    UINode root;
    root.localToScreen = canvas.canvasToScreen();
    root.rect = CentredRect(canvas.canvasSize());
    Visit(canvas.gameObject(), root, true, visit);
}

LayoutSpace LayoutSpaceOf(const GameObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        bool nested = false;
        // Only a canvas with no other canvas above it defines its own space. A nested one falls
        // through and is laid out by its RectTransform like any other object.
        for (const GameObject* up = object.ParentObject(); up && !nested; up = up->ParentObject())
            nested = up->GetComponent<Canvas>() != nullptr;
        if (!nested) return {canvas->canvasToScreen(), CentredRect(canvas->canvasSize())};
    }
    // The parent's space once for both halves: asking the rectangle for each would walk the
    // tree above twice per level, which doubles with every level of nesting.
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const LayoutSpace parent = ParentLayoutSpace(object);
        return {parent.localToScreen * rect->LocalToParent(parent.rect), rect->RectIn(parent.rect)};
    }
    return ParentLayoutSpace(object);
}

LayoutSpace ParentLayoutSpace(const GameObject& object) {
    for (const GameObject* up = object.ParentObject(); up; up = up->ParentObject()) {
        // Ancestors with neither component add nothing to the layout and are stepped over.
        if (up->GetComponent<Canvas>() || up->GetComponent<RectTransform>()) return LayoutSpaceOf(*up);
    }
    // With no such ancestor, the space is the screen with its origin moved to the centre, matching
    // the centred rectangle.
    return {Affine2::Translation(Screen::size() * 0.5f), CentredRect(Screen::size())};
}

}  // namespace engine
