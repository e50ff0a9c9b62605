/*
 * Registers the hinge joint with its limit and motor structs, and reports the live joint's angle,
 * speed and anchor gap. The readings come straight from the Box2D joint, with angles converted
 * from radians to degrees, and are zero while no native joint exists.
 */
#include "engine/physics/HingeJoint2D.h"

#include "PhysicsWorldImpl.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

using namespace physics_detail;

namespace {
// The lambda runs at once, just to get the structs registered during static initialisation.
// Constants in one source file are initialised in order, so this must stay above the hinge, whose
// limits and motor fields use these types.
const bool kStructs = [] {
    RegisterStruct<JointAngleLimits2D>("JointAngleLimits2D", [](auto& f) {
        f.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
    });
    RegisterStruct<JointMotor2D>("JointMotor2D", [](auto& f) {
        f.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
    });
    return true;
}();

const ComponentRegistration<HingeJoint2D> kHingeJoint2D("HingeJoint2D", [](auto& f) {
    f.Field("connectedBody", physics_detail::As<HingeJoint2D>(&Joint2D::connectedBody))
        .Field("enableCollision", physics_detail::As<HingeJoint2D>(&Joint2D::enableCollision))
        .Field("breakForce", physics_detail::As<HingeJoint2D>(&Joint2D::breakForce))
        .Field("breakTorque", physics_detail::As<HingeJoint2D>(&Joint2D::breakTorque))
        .Field("anchor", &HingeJoint2D::anchor)
        .Field("connectedAnchor", &HingeJoint2D::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigureConnectedAnchor)
        .Field("useLimits", &HingeJoint2D::useLimits)
        .Field("limits", &HingeJoint2D::limits)
        .Field("useMotor", &HingeJoint2D::useMotor)
        .Field("motor", &HingeJoint2D::motor);
});
}  // namespace

float HingeJoint2D::jointAngle() const {
    // The cast isn't checked at run time, so native_ must hold a revolute joint whenever it is
    // set.
    auto* revolute = static_cast<b2RevoluteJoint*>(native_ ? B2(native_) : nullptr);
    return revolute ? revolute->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* revolute = static_cast<b2RevoluteJoint*>(native_ ? B2(native_) : nullptr);
    // Box2D gives radians per second: a speed of pi reads as 180 degrees per second.
    return revolute ? revolute->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::anchorSeparation() const {
    auto* revolute = static_cast<b2RevoluteJoint*>(native_ ? B2(native_) : nullptr);
    // Measures how far apart the two anchor points are in world space: (0, 0) and (0.03, 0.04)
    // give 0.05.
    return revolute ? (revolute->GetAnchorA() - revolute->GetAnchorB()).Length() : 0.0f;
}

}  // namespace engine
