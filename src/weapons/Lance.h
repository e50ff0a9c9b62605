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

    // Strength of the arm force and of the thrusts (in place of maniment), times the step length. Units: force/s.
    float speed = 100.0f;
    // Set to 30 at a release and counted down; nothing on the lance reads it. Units: physics steps.
    int yoyoPower = 0;
    // The ready indicator sprite (white after a release).
    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    // The grip hinge whose anchor slides along the shaft to thrust.
    engine::Handle<engine::HingeJoint2D> JointManche;
    bool AvantArriere = false;  // the shaft is going back
    // How far the grip anchor slides per step going forward (back: /1.5). Units: world units per step.
    float NewAnchorSpeed = 0.1f;
    bool avant = false;         // the forward half of a thrust has begun
    // The sound of each forward thrust.
    std::shared_ptr<engine::AudioClip> PowerAbilityThrust;

    // Steps after the thrusts before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Lance", "cooldown", 200};
    // The thrusts run while Cooldown is above this (70 steps).
    static inline const Tuned<int> kThrustUntil{"weapons", "Lance", "thrustUntil", 130};
    // Grip anchor height at which a thrust turns back. Units: world units.
    static inline const Tuned<float> kFrontmostAnchor{"weapons", "Lance", "frontmostAnchor", 0.65f};
    // Grip anchor height at which a thrust goes forward again, and where it rests. Units: world units.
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
