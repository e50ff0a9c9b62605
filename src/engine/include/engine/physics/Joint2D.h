#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace physics_detail {
struct NativeJoint;
}

class Joint2D;

// Components on a joint's object that want to hear of its break inherit this
// as well as Component. The world calls it after the step in which the joint
// broke; the joint is already out of the world and is destroyed at frame end.
class JointBreakListener2D {
public:
    virtual ~JointBreakListener2D() = default;
    virtual void OnJointBreak2D(Joint2D& brokenJoint) = 0;
};

// A joint between the body on this object and `connectedBody` (or a fixed
// point in the world when that is empty). Fields are plain: changing one, the
// connected body included, takes effect at the next step.
//
// After every step the joint's reaction is compared with `breakForce` and
// `breakTorque`; above either, it breaks (a limit of 0 breaks it in the next step).
class Joint2D : public Component {
public:
    ~Joint2D() override;

    Handle<Rigidbody2D> connectedBody;
    bool enableCollision = false;  // whether the two joined bodies still collide
    float breakForce = kInfinity;
    float breakTorque = kInfinity;

    Rigidbody2D* attachedRigidbody() const;
    // Reaction of the last step on this object's body (newtons, newton metres).
    Vec2 reactionForce() const;
    float reactionTorque() const;
    bool IsInWorld() const { return native_ != nullptr; }
    bool broken() const { return broken_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyActiveChanged(bool activeInHierarchy) override;
    void OnDestroy() override;

protected:
    Joint2D() = default;

private:
    friend class PhysicsWorld;
    friend class PhysicsWorldImpl;
    friend class HingeJoint2D;
    physics_detail::NativeJoint* native_ = nullptr;
    const Rigidbody2D* builtConnected_ = nullptr;
    const Rigidbody2D* builtOwn_ = nullptr;
    bool builtEnableCollision_ = false;
    Vec2 builtAnchor_;
    Vec2 builtConnectedAnchor_;
    bool broken_ = false;
    bool dirty_ = true;
    Vec2 lastReactionForce_;
    float lastReactionTorque_ = 0.0f;
    long order_ = 0;
};

}  // namespace engine
