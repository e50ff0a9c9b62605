#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// What a colour or fade tween paints on its object: the first of its image, sprite
// and text, and (for fades only) its group. With none of them the tween does nothing.
class TintTarget {
public:
    // Where a tween may paint: colour only, or colour or a group's opacity.
    enum class Reach { ColourOnly, ColourOrGroup };

    TintTarget(engine::GameObject& object, Reach reach) : object_(object), reach_(reach) {}

    std::optional<engine::Color> colour() const;
    void SetColour(engine::Color colour) const;
    // Only the transparency; the other channels keep their current values.
    void SetAlpha(float alpha) const;

private:
    engine::GameObject& object_;
    Reach reach_;
};

}  // namespace Tumblekin
