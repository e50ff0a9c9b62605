#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// A pin between two bodies. `anchor` is in this object's local space,
// `connectedAnchor` in the connected body's (or in the world without one);
// with autoConfigureConnectedAnchor the connected anchor is taken from where
// the anchor lies when the joint enters the world.
//
// The angle is this body's rotation relative to the connected body, in degrees,
// zero at the moment the joint entered the world; limits and motor act on it.
class HingeJoint2D : public Joint2D {
public:
    const char* TypeName() const override { return "HingeJoint2D"; }

    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    bool useLimits = false;
    JointAngleLimits2D limits;
    bool useMotor = false;
    JointMotor2D motor;

    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second
    // How far apart the pin's two ends are in the world: 0 for a joint that holds,
    // more while something drags the bodies apart. 0 when the joint is not in the world.
    float anchorSeparation() const;

private:
    friend class PhysicsWorldImpl;
    bool builtUseLimits_ = false;
    JointAngleLimits2D builtLimits_;
    bool builtUseMotor_ = false;
    JointMotor2D builtMotor_;
};

}  // namespace engine
