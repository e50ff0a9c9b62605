#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteShape.h"

namespace engine {

// A sprite: a shape or an image centred on its transform (moved by `offset`),
// `size` world units large before the transform's scale. A negative x scale
// mirrors like flipX does. Hidden while disabled (SetEnabled(false)).
class SpriteRenderer : public Renderer {
public:
    const char* TypeName() const override { return "SpriteRenderer"; }

    SpriteShape shape = SpriteShape::Box;
    Vec2 size{1.0f, 1.0f};
    Vec2 offset{0.0f, 0.0f};
    Color color = Color::White();
    bool flipX = false;  // mirrors around the transform's vertical axis
    bool flipY = false;
    float cornerRadius = 0.1f;     // RoundedBox, world units before scale
    std::vector<Vec2> points;      // Polygon corners, local units, either winding
    std::shared_ptr<Image> sprite; // drawn (tinted by color) when shape is Image, or when set and shape is Box
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;     // world units; 0 draws no outline

    void AppendDraws(DrawList& list, const RenderView& view) const override;
};

}  // namespace engine
