#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/SpriteShape.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI picture: a shape or an image asset filling its rectangle. Filled images
// show only the part fillAmount (0..1) of their width, from the left (or from
// the right with fillOrigin Right): the experience and loading bars.
class UIImage : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillOrigin { Left, Right };

    const char* TypeName() const override { return "UIImage"; }

    SpriteShape shape = SpriteShape::Box;
    std::shared_ptr<Image> sprite;  // drawn when shape is Image (or set and shape is Box)
    float cornerRadius = 12.0f;     // canvas units (RoundedBox)
    Type type = Type::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;      // canvas units

    void SetFillAmount(float amount);  // clamped to 0..1

    void AppendDraws(DrawList& list, const UIDrawContext& context) const override;
};

}  // namespace engine
