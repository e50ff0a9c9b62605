#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A radial force field: every step, every dynamic body with a shape inside the
// field is pushed away from the field's centre with `forceMagnitude` newtons
// (a negative value pulls). The field is the circle of the CircleCollider2D on
// the same object (offset and scale included) unless `radius` is above zero,
// which then sets a circle around the object's position. Bodies of the field's
// own object are not pushed; `colliderMask` picks the layers it acts on.
class PointEffector2D : public Component {
public:
    ~PointEffector2D() override;
    const char* TypeName() const override { return "PointEffector2D"; }

    float forceMagnitude = 10.0f;
    float radius = 0.0f;
    int colliderMask = kAllLayers;

    // The field's centre and radius in the world right now (radius 0: no field).
    Vec2 center() const;
    float worldRadius() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorldImpl;
    bool registered_ = false;
};

}  // namespace engine
