#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace engine {
class HingeJoint2D;
class TrailRenderer;
}  // namespace engine

namespace Tumblekin {

// The boots, worn on both feet: they make the legs kick hard, and the special is a jump that ends
// in a stomp explosion at the next thing the boot lands on.
class Boot : public WeaponBase {
public:
    const char* TypeName() const override { return "Boot"; }

    engine::Handle<engine::GameObject> ExplosionYoyo;  // the stomp
    // The hinge of the second boot, jointed to Foot2 at start when present.
    engine::Handle<engine::HingeJoint2D> secondBoot;
    // Set to 30 at a release and counted down; nothing on the boots reads it. Units: physics steps.
    int yoyoPower = 0;
    // The boots' trail, coloured by side while ready and white after a jump.
    engine::Handle<engine::TrailRenderer> trail;
    // A jump is under way: the next contact sets off the stomp.
    bool GoOn = false;
    // Colour scheme of the trail: true blue, false yellow.
    bool IsBlue = true;
    // The sound of the stomp.
    std::shared_ptr<engine::AudioClip> PowerAbilityExplosion;

    // Push strength of the impact effect for the boots' blows. Units: force.
    static inline const Tuned<float> kImpactPush{"weapons", "Boot", "impactPush", 1045.0f};
    // Reach of the impact effect's push. Units: world units.
    static inline const Tuned<float> kImpactRadius{"weapons", "Boot", "impactRadius", 1.61f};
    // The thighs' revSpeed while the boots are worn: the legs kick hard.
    static inline const Tuned<float> kKickSpeed{"weapons", "Boot", "kickSpeed", 2000.0f};
    // Steps after a jump before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Boot", "cooldown", 200};
    // Upward impulse on the head that makes the jump. Units: impulse.
    static inline const Tuned<float> kJumpImpulse{"weapons", "Boot", "jumpImpulse", 75.0f};

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::None; }
    bool FrozenAim() const override { return true; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override { yoyoPower -= 1; }
    void PerformSpecial() override;
    void ShowReady() override;
    void TakeRegistryEffects() override;

private:
    void SetTrailColour(engine::Color colour);
};

}  // namespace Tumblekin
