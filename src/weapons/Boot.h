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
    engine::Handle<engine::HingeJoint2D> secondBoot;
    int yoyoPower = 0;
    engine::Handle<engine::TrailRenderer> trail;
    bool GoOn = false;
    bool IsBlue = true;
    std::shared_ptr<engine::AudioClip> PowerAbilityExplosion;

    static inline const Tuned<float> kImpactPush{"weapons", "Boot", "impactPush", 1045.0f};
    static inline const Tuned<float> kImpactRadius{"weapons", "Boot", "impactRadius", 1.61f};
    static inline const Tuned<float> kKickSpeed{"weapons", "Boot", "kickSpeed", 2000.0f};
    static inline const Tuned<int> kCooldown{"weapons", "Boot", "cooldown", 200};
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
