#pragma once

#include "weapons/RangedWeapon.h"
#include "state/Tuned.h"

namespace engine {
class HingeJoint2D;
}

namespace Tumblekin {

class CollisionWeapon;

// The boomerang is itself the projectile: a release lets go of the hand hinge and throws it
// spinning; a pull toward the hand always acts on it, and it is caught again once it has flown
// more than 20 steps and comes within 5 units of the hand.
class Boomerang : public RangedWeapon {
public:
    const char* TypeName() const override { return "Boomerang"; }

    // The hinge holding the boomerang in the hand: enabled while held, disabled while it flies.
    engine::Handle<engine::HingeJoint2D> BoomGrab;
    // The boomerang's own hit model, whose damage and clash push change while it flies.
    engine::Handle<CollisionWeapon> BoomStat;
    // The catching forearm, the fighter's Hand1 ("bras": arm), set at start.
    engine::Handle<engine::Rigidbody2D> bras;
    // The blast shown where the flying boomerang strikes.
    engine::Handle<engine::GameObject> explosion;
    // Strength of the pull back toward the hand. Units: force per unit of distance.
    float retrunspeed = 4.0f;
    // Throw strength: impulse of last aim × speed and a spin of speed × 5. Units: impulse.
    float speed = 30.0f;
    // Steps in flight; it can be caught after 20. Units: physics steps (0.02 s).
    int timeToRetakeBoomerang = 0;
    // Countdown to the next return kick toward the hand. Units: physics steps.
    int timeRecoverBoomerang = 0;
    // Steps on the pass-through layer after a strike; back to InitialLayer near the end. Units: steps.
    int TimeRepear = 0;
    // The boomerang's own layer, read at start (9 side 1, 12 side 2).
    int InitialLayer = 9;
    // Distance from the hand to the boomerang, measured each step. Units: world units.
    float Distance = 0.0f;
    // The boomerang's speed this step, capped at 50. Units: units/s.
    float Veloce = 0.0f;

    // Steps of flight before the boomerang can be caught. Units: physics steps.
    static inline const Tuned<int> kCatchAfterSteps{"weapons", "Boomerang", "catchAfterSteps", 20};
    // It is caught when it comes this close to the hand. Units: world units.
    static inline const Tuned<float> kCatchDistance{"weapons", "Boomerang", "catchDistance", 5.0f};
    // Its speed is capped at this. Units: units/s.
    static inline const Tuned<float> kMaxSpeed{"weapons", "Boomerang", "maxSpeed", 50.0f};
    // The layer that touches no fighter, where the boomerang sits for a while after a strike.
    static constexpr int kPassThroughLayer = 20;

    void Start() override;
    void RunCycle() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    bool Held() const;

protected:
    bool Gated() const override { return true; }
    ArmForce ArmForceTiming() const override { return ArmForce::None; }
    void TakeRegistryEffects() override;
    void Release() override;

private:
    engine::Vec2 ToHand() const;
    void Catch();
    void CapSpeed();
    void CountDownTimers();
    void SetHitNumbers(float clash, float damage) const;

    engine::Vec2 holdOffset_;
    float holdRotation_ = 0.0f;
};

}  // namespace Tumblekin
