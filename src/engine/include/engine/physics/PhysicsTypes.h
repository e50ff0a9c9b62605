#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// How a body takes part in the simulation. Dynamic bodies fall and are pushed,
// kinematic bodies move only by their velocity or by moves, static bodies stay put.
enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

// Force: continuous, scaled by the step (newtons). Impulse: an instant change of momentum.
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Freezes as bit flags; they combine, and Rigidbody2D adds or removes them one at a time.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a) & 7);
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// One point of a solid contact, in world space. The normal points from the
// other shape towards the receiving one (the way the receiver gets pushed).
struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
    float separation = 0.0f;  // negative while the shapes overlap
};

// Hinge limits in degrees, on HingeJoint2D::jointAngle.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 0.0f;
};

// Hinge motor: target speed in degrees per second, with a torque cap (newton metres).
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

// Result of Physics2D::Raycast: converts to false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr int kAllLayers = -1;

}  // namespace engine
