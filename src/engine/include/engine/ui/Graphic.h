#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class DrawList;

// Where and how a graphic is drawn this frame, worked out by its canvas.
struct UIDrawContext {
    Affine2 localToScreen;  // the RectTransform's local space (pivot at origin) to pixels
    Rect rect;              // the RectTransform's rectangle in that space
    float alpha = 1.0f;     // product of the enclosing groups' alpha
    bool clipped = false;   // inside a scroll view: drawn only within `clip`
    Rect clip;              // screen pixels
};

// Base of what a canvas draws (images, texts). A graphic fills its object's
// RectTransform. raycastTarget graphics catch pointer presses for their object
// and its parents; with it off, presses go through to what lies below.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // A tint multiplied over color (buttons show their pressed look with it).
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // The colour drawn before group opacity: color * tint.
    Color EffectiveColor() const;

    // Adds this graphic's items to the list (context: placement, opacity, clip).
    virtual void AppendDraws(DrawList& list, const UIDrawContext& context) const = 0;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
