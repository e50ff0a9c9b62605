#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace engine {
class HingeJoint2D;
}

namespace Tumblekin {

// The lance: its special drives the shaft back and forth through the hand grip for 70 steps, a
// volley of thrusts along the last aim.
class Lance : public WeaponBase {
public:
    const char* TypeName() const override { return "Lance"; }

    float speed = 100.0f;
    int yoyoPower = 0;
    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    engine::Handle<engine::HingeJoint2D> JointManche;
    bool AvantArriere = false;  // the shaft is going back
    float NewAnchorSpeed = 0.1f;
    bool avant = false;         // the forward half of a thrust has begun
    std::shared_ptr<engine::AudioClip> PowerAbilityThrust;

    static inline const Tuned<int> kCooldown{"weapons", "Lance", "cooldown", 200};
    static inline const Tuned<int> kThrustUntil{"weapons", "Lance", "thrustUntil", 130};
    static inline const Tuned<float> kFrontmostAnchor{"weapons", "Lance", "frontmostAnchor", 0.65f};
    static inline const Tuned<float> kRearmostAnchor{"weapons", "Lance", "rearmostAnchor", -0.1f};

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    bool FrozenAim() const override { return true; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override { yoyoPower -= 1; }
    void PerformSpecial() override;
    void TimedEffects() override;

private:
    void Thrust(engine::HingeJoint2D& grip);
};

}  // namespace Tumblekin
