/*
 * Registers the sprite component's fields for loading and turns each visible sprite into one draw
 * item. AppendDraws rejects what cannot be seen, then copies the appearance and a local-to-screen
 * transform into the list, leaving tessellation to the drawer.
 */
#include "engine/render/SpriteRenderer.h"

#include "WorldItems.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
const bool kShapes = [] {
    RegisterEnum<SpriteShape>("SpriteShape", {{"Box", 0}, {"RoundedBox", 1}, {"Circle", 2}, {"Capsule", 3},
                                              {"Polygon", 4}, {"Image", 5}});
    return true;
}();

const ComponentRegistration<SpriteRenderer> kSpriteRenderer("SpriteRenderer", [](auto& f) {
    using S = SpriteRenderer;
    f.Field("shape", &S::shape)
        .Field("size", &S::size)
        .Field("offset", &S::offset)
        .Field("color", &S::color)
        .Field("flipX", &S::flipX)
        .Field("flipY", &S::flipY)
        .Field("cornerRadius", &S::cornerRadius)
        .Field("points", &S::points)
        .Field("sprite", &S::sprite)
        .Field("outlineColor", &S::outlineColor)
        .Field("outlineWidth", &S::outlineWidth)
        .Field("sortingLayer", static_cast<SortingLayer S::*>(&Renderer::sortingLayer))
        .Field("sortingOrder", static_cast<int S::*>(&Renderer::sortingOrder));
});
}  // namespace

void SpriteRenderer::AppendDraws(DrawList& list, const RenderView& view) const {
    // A transparent fill alone is not enough to skip the sprite: a visible outline still has to be
    // drawn.
    if (color.a <= 0.0f && (outlineWidth <= 0.0f || outlineColor.a <= 0.0f)) return;
    // A box with a sprite is drawn as an image; the other shapes ignore the sprite.
    const bool drawsImage = sprite && (shape == SpriteShape::Image || shape == SpriteShape::Box);
    if (shape == SpriteShape::Image && !sprite) return;
    if (shape == SpriteShape::Polygon && points.size() < 3) return;

    const Transform& t = transform();
    DrawItem& item = BeginWorldItem(list, *this, t.position().z);
    item.kind = DrawKind::Shape;
    item.shape = drawsImage ? SpriteShape::Image : shape;
    const Vec2 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // The rightmost step applies first, so the offset is mirrored too: with flipX, an offset of
    // (2, 0) puts the centre at (-2, 0) before the object's own transform.
    item.transform = view.worldToScreen * LocalToWorld(t) * Affine2::Scaling(mirror) * Affine2::Translation(offset);
    item.size = size;
    item.cornerRadius = cornerRadius;
    item.color = color;
    item.outlineColor = outlineColor;
    item.outlineWidth = outlineWidth;
    item.image = drawsImage ? sprite.get() : nullptr;
    if (shape == SpriteShape::Polygon) {
        // Read before the insert, so it marks where this polygon starts: with 5 points already
        // listed, a triangle gets first 5, count 3.
        item.first = static_cast<std::uint32_t>(list.polygonPoints.size());
        item.count = static_cast<std::uint32_t>(points.size());
        list.polygonPoints.insert(list.polygonPoints.end(), points.begin(), points.end());
    }
}

}  // namespace engine
