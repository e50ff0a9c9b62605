#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's local space (it turns with the object).
class BoxCollider2D : public Collider2D {
public:
    const char* TypeName() const override { return "BoxCollider2D"; }
    Vec2 size{1.0f, 1.0f};
    LocalShape DescribeShape() const override;
};

}  // namespace engine
