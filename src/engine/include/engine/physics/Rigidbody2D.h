#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace physics_detail {
struct NativeBody;  // the backend's body; never defined outside the physics implementation
}

// A rigid body on this object. Its colliders are those on the same object and
// on child objects that have no body of their own.
//
// The settings below are plain fields (content files set them); changing one
// at run time takes effect at the next physics step, or at once when any
// method of the body is called. Live state (velocity, pose) goes through methods.
//
// The body is in the world while its object is active in the hierarchy and
// `simulated` is true. Code that moves or rotates the object's transform
// teleports the body; after each step the body's pose is written to the transform.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;
    const char* TypeName() const override { return "Rigidbody2D"; }

    BodyType bodyType = BodyType::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;          // linear damping
    float angularDrag = 0.05f;  // angular damping
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    bool simulated = true;
    // Continuous collision against other moving bodies (fast blades and bullets).
    bool bullet = false;

    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic; }

    // Freezes one flag without touching the others.
    void AddConstraint(RigidbodyConstraints2D flag) { constraints = constraints | flag; }
    void RemoveConstraint(RigidbodyConstraints2D flag) { constraints = constraints & ~flag; }
    bool HasConstraint(RigidbodyConstraints2D flag) const { return engine::HasConstraint(constraints, flag); }

    // Velocities: linear in units per second, angular in degrees per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // World pose of the body (rotation in degrees) and its centre of mass.
    Vec2 position() const;
    float rotation() const;
    Vec2 worldCenterOfMass() const;
    // Teleports at once (no sweep), like moving the transform.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    // Moves through the next step. A dynamic body gets, for that step, the speed that
    // reaches the target and meets contacts and joints on the way (a wall stops it, a
    // hinge holds it), then its own velocity back; a kinematic body sweeps there,
    // pushing what is in its way, and is exactly there at the step's end. The last
    // request of a step wins.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Force in the body's own frame (x along its right, y along its up).
    void AddRelativeForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // Torque in newton metres (counter-clockwise positive); impulse mode changes
    // the angular momentum at once.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    Vec2 GetPointVelocity(Vec2 worldPoint) const;
    Vec2 GetRelativePointVelocity(Vec2 localPoint) const;

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();
    // Sleeping is allowed by default; the benchmark and some effects keep bodies awake.
    void SetSleepingAllowed(bool allowed);

    // True while the body takes part in the world (object active, simulated).
    bool IsInWorld() const;

    void Awake() override;
    void OnHierarchyActiveChanged(bool activeInHierarchy) override;
    void OnTransformChanged() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsWorldImpl;
    physics_detail::NativeBody* native_ = nullptr;

    // Settings last pushed to the backend, to notice field changes.
    struct Applied {
        BodyType bodyType = BodyType::Dynamic;
        float mass = 1.0f;
        float gravityScale = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
        bool simulated = true;
        bool bullet = false;
        bool inWorld = false;
    } applied_;

    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vec2 moveTarget_;
    float moveRotationTarget_ = 0.0f;
    Vec2 savedVelocity_;       // restored after a move's step
    float savedAngularVelocity_ = 0.0f;
    Vec2 moveStartOrigin_;     // a turn alone keeps the origin, drifting only with the centre
    Vec2 moveStartCenter_;
    Vec2 moveSwing_;           // speed a turn alone lends the centre to keep the origin
    Vec2 lastWrittenPosition_{1e30f, 1e30f};
    float lastWrittenRotation_ = 1e30f;
    Vec2 frozenPosition_;      // held on the frozen axes
    bool poseDirty_ = false;   // the transform was moved by code
    bool sleepingAllowed_ = true;
    int depth_ = 0;            // hierarchy depth, parents write their pose first
    long order_ = 0;           // creation order, for a deterministic world
};

}  // namespace engine
