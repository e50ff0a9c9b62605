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

    engine::Handle<engine::HingeJoint2D> BoomGrab;
    engine::Handle<CollisionWeapon> BoomStat;
    engine::Handle<engine::Rigidbody2D> bras;
    engine::Handle<engine::GameObject> explosion;
    float retrunspeed = 4.0f;
    float speed = 30.0f;
    int timeToRetakeBoomerang = 0;
    int timeRecoverBoomerang = 0;
    int TimeRepear = 0;
    int InitialLayer = 9;
    float Distance = 0.0f;
    float Veloce = 0.0f;

    static inline const Tuned<int> kCatchAfterSteps{"weapons", "Boomerang", "catchAfterSteps", 20};
    static inline const Tuned<float> kCatchDistance{"weapons", "Boomerang", "catchDistance", 5.0f};
    static inline const Tuned<float> kMaxSpeed{"weapons", "Boomerang", "maxSpeed", 50.0f};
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
