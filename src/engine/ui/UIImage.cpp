/*
 * Registers an image component's fields by name and turns the image into at most one draw item.
 * AppendDraws first rejects what would not show, then crops a filled bar, and last fills in the
 * item with colours faded by the context's alpha.
 */
#include "engine/ui/UIImage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {
// Constants in one file are initialised from top to bottom, so the enum names are registered
// before the fields that use them.
const bool kEnums = [] {
    RegisterEnum<UIImage::Type>("UIImageType", {{"Simple", 0}, {"Filled", 1}});
    RegisterEnum<UIImage::FillOrigin>("UIImageFillOrigin", {{"Left", 0}, {"Right", 1}});
    return true;
}();

const ComponentRegistration<UIImage> kUIImage("UIImage", [](auto& f) {
    using I = UIImage;
    f.Field("color", static_cast<Color I::*>(&Graphic::color))
        .Field("raycastTarget", static_cast<bool I::*>(&Graphic::raycastTarget))
        .Field("shape", &I::shape)
        .Field("sprite", &I::sprite)
        .Field("cornerRadius", &I::cornerRadius)
        .Field("type", &I::type)
        .Field("fillOrigin", &I::fillOrigin)
        .Field("fillAmount", &I::fillAmount)
        .Field("outlineColor", &I::outlineColor)
        .Field("outlineWidth", &I::outlineWidth);
});
}  // namespace

void UIImage::SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }

void UIImage::AppendDraws(DrawList& list, const UIDrawContext& context) const {
    Color drawn = EffectiveColor();
    drawn.a *= context.alpha;
    const bool drawsImage = sprite && (shape == SpriteShape::Image || shape == SpriteShape::Box);
    if (shape == SpriteShape::Image && !sprite) return;
    if (shape == SpriteShape::Polygon) return;  // UI images are rectangles, circles and bars
    // A transparent fill must still be drawn when its outline is visible.
    if (drawn.a <= 0.0f && (outlineWidth <= 0.0f || outlineColor.a <= 0.0f)) return;

    Rect area = context.rect;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    if (type == Type::Filled) {
        const float fill = Mathf::Clamp01(fillAmount);
        if (fill <= 0.0f) return;
        const float shown = area.width * fill;
        // The image is cropped, not squeezed: 200 wide at a fill of 0.25 from the right moves x by
        // 150, leaves a width of 50 and samples from 0.75 on.
        if (fillOrigin == FillOrigin::Right) {
            area.x += area.width - shown;
            uv = {1.0f - fill, 0.0f, fill, 1.0f};
        } else {
            uv = {0.0f, 0.0f, fill, 1.0f};
        }
        area.width = shown;
    }
    DrawItem& item = list.Add();
    item.kind = DrawKind::Shape;
    item.shape = drawsImage ? SpriteShape::Image : shape;
    item.image = drawsImage ? sprite.get() : nullptr;
    item.uv = uv;
    // The item is placed by its centre, so this takes the centre of the cropped area.
    item.transform = context.localToScreen * Affine2::Translation(area.Center());
    item.size = {area.width, area.height};
    item.cornerRadius = cornerRadius;
    item.color = drawn;
    item.outlineColor = outlineColor.WithAlpha(outlineColor.a * context.alpha);
    item.outlineWidth = outlineWidth;
    item.clipped = context.clipped;
    item.clip = context.clip;
}

}  // namespace engine
