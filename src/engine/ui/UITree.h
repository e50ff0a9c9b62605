#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"

namespace engine {

class Canvas;
class RectTransform;

// One object of a canvas as the canvas sees it this frame: where its
// rectangle is, and what the groups and scroll views above it make of it.
struct UINode {
    GameObject* object = nullptr;
    Affine2 localToScreen;  // its rectangle's local space (pivot at origin) to pixels
    Rect rect;              // its rectangle in that space
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;              // screen pixels
};

// Visits the active objects of a root canvas in drawing order (parents before
// children, earlier siblings before later ones): what is visited later lies on top.
void WalkCanvas(Canvas& canvas, const std::function<void(const UINode&)>& visit);

// The rectangle space an object's children are laid out in.
struct LayoutSpace {
    Affine2 localToScreen;
    Rect rect;
};
LayoutSpace LayoutSpaceOf(const GameObject& object);
// Space of the nearest ancestor with a rectangle or a canvas (the screen if none).
LayoutSpace ParentLayoutSpace(const GameObject& object);

}  // namespace engine
