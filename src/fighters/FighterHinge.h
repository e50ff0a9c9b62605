#pragma once

#include "engine/physics/PhysicsTypes.h"

namespace engine {
class HingeJoint2D;
}

namespace Tumblekin {

// The fighters' gait rules count a hinge's angle as the turn of the connected body relative to
// the part carrying the hinge (a thigh's angle grows while the thigh swings backwards under the
// torso). The physics layer counts the other way round, the part relative to the connected body,
// so every gait rule goes through these two conversions and the templates keep the physics
// layer's numbers.
class FighterHinge {
public:
    FighterHinge() = delete;

    static float Angle(const engine::HingeJoint2D& hinge);
    static engine::JointAngleLimits2D Limits(const engine::HingeJoint2D& hinge);
    static void SetLimits(engine::HingeJoint2D& hinge, float minDegrees, float maxDegrees);
};

}  // namespace Tumblekin
