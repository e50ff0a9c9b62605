#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; its radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    const char* TypeName() const override { return "CircleCollider2D"; }
    float radius = 0.5f;
    LocalShape DescribeShape() const override;
};

}  // namespace engine
