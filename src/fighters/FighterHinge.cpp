/*
 * Converts hinge angles and limits between the gait rules' sign and the physics layer's by
 * negating them.
 */
#include "fighters/FighterHinge.h"

#include "engine/physics/HingeJoint2D.h"

namespace Tumblekin {

float FighterHinge::Angle(const engine::HingeJoint2D& hinge) { return -hinge.jointAngle(); }

engine::JointAngleLimits2D FighterHinge::Limits(const engine::HingeJoint2D& hinge) {
    // Negating also swaps the ends: -30 to 10 becomes -10 to 30.
    return {-hinge.limits.max, -hinge.limits.min};
}

void FighterHinge::SetLimits(engine::HingeJoint2D& hinge, float minDegrees, float maxDegrees) {
    hinge.limits = {-maxDegrees, -minDegrees};
}

}  // namespace Tumblekin
