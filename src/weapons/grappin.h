#pragma once

#include "weapons/RangedWeapon.h"
#include "state/Tuned.h"

namespace engine {
class LineRenderer;
}

namespace Tumblekin {

// The grappling hook: a release shoots the hook on its rope; where it sticks, the fighter is
// reeled in for up to 100 steps per unit of distance, and the hook is stowed again once the hand
// is within 2 units, when its flight time runs out, or when it meets plain scenery.
class grappin : public RangedWeapon {
public:
    const char* TypeName() const override { return "grappin"; }

    engine::Handle<engine::GameObject> GrabStatic;  // the hook held at rest
    engine::Handle<engine::GameObject> GrabShoot;   // the hook in flight
    engine::Handle<engine::LineRenderer> filDuGrappin;
    engine::Handle<engine::Rigidbody2D> bras;
    float shoot = 20.0f;
    float speed = -40.0f;
    int GrabCount = 0;
    bool isGrab = true;
    int timeGrab = 0;
    float Distance = 0.0f;

    static inline const Tuned<int> kFlightSteps{"weapons", "grappin", "flightSteps", 60};
    static inline const Tuned<int> kStuckSteps{"weapons", "grappin", "stuckSteps", 200};
    static inline const Tuned<int> kPullStepsPerUnit{"weapons", "grappin", "pullStepsPerUnit", 100};
    static inline const Tuned<float> kStowDistance{"weapons", "grappin", "stowDistance", 2.0f};
    static inline const Tuned<float> kHookFollowsAbove{"weapons", "grappin", "hookFollowsAbove", 5.0f};

    void Start() override;
    void RunCycle() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // Puts the hook back in the hand.
    void Stow();

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::None; }
    void Release() override;

private:
    engine::Rigidbody2D* Hook() const;
    void SetRope(engine::Vec2 hookEnd, engine::Vec2 handEnd) const;
    void RopeAtHook() const;
    void Pull(engine::Vec2 aim);
    void DropPendingRelease();
};

}  // namespace Tumblekin
