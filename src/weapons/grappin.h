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
    // The rope line, from the hook (point 0) to the hand (point 1); hidden while stowed.
    engine::Handle<engine::LineRenderer> filDuGrappin;
    // The forearm the rope runs to, the fighter's Hand1 ("bras": arm), set at start.
    engine::Handle<engine::Rigidbody2D> bras;
    // Launch strength of the hook: impulse of last aim × shoot × 1.2. Units: impulse.
    float shoot = 20.0f;
    // Arm force on the hook and reel-in strength; the pull draws hand and hook together only when negative.
    float speed = -40.0f;
    // Steps of reeling left after the hook stuck (100 per unit of distance); pulling while above 0.
    int GrabCount = 0;
    // Misleading name: true while the hook is stowed in the hand, false while it is out.
    bool isGrab = true;
    // Steps left before a hook in flight, or stuck, is stowed again. Units: physics steps.
    int timeGrab = 0;
    // Distance from the hand to the hook, measured each step. Units: world units.
    float Distance = 0.0f;

    // A hook in flight is stowed after this long. Units: physics steps.
    static inline const Tuned<int> kFlightSteps{"weapons", "grappin", "flightSteps", 60};
    // A stuck hook is stowed after this long. Units: physics steps.
    static inline const Tuned<int> kStuckSteps{"weapons", "grappin", "stuckSteps", 200};
    // Steps of reeling per unit of distance at the moment the hook stuck. Units: steps per unit.
    static inline const Tuned<int> kPullStepsPerUnit{"weapons", "grappin", "pullStepsPerUnit", 100};
    // The hook is stowed once the hand comes this close during a pull. Units: world units.
    static inline const Tuned<float> kStowDistance{"weapons", "grappin", "stowDistance", 2.0f};
    // The hook is drawn toward the hand while farther than this. Units: world units.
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
