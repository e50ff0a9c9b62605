#pragma once

#include <memory>

#include "weapons/RangedWeapon.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The portal gun fires its two portals in turn, the second portal first; the portals pair up by
// themselves.
class PortalGun : public RangedWeapon {
public:
    const char* TypeName() const override { return "PortalGun"; }

    // The portal fired on every second release.
    engine::Handle<engine::GameObject> SuperBullet1;
    // The portal fired on the first release and every second one after.
    engine::Handle<engine::GameObject> SuperBullet2;
    // A portal's launch impulse in its own frame; x is set to -Speed before each shot. Units: impulse.
    engine::Vec2 BulletSpeed;
    // Launch strength of a portal. Units: impulse (mass × units/s).
    float Speed = 12.0f;
    // Strength of the carry along the last aim while Cooldown is above 220 (never, with its 20). Units: units/s.
    float speed = 10.0f;
    // Which portal the next release fires: 0 SuperBullet2, 1 SuperBullet1.
    int TimePortal = 0;
    // The sound of SuperBullet2's shot.
    std::shared_ptr<engine::AudioClip> PowerAbility1;
    // The sound of SuperBullet1's shot.
    std::shared_ptr<engine::AudioClip> PowerAbility2;

    // The arm force pulls the gun by a point this far along the aim.
    static inline const Tuned<float> kLeverLength{"weapons", "PortalGun", "leverLength", 5.0f};

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::None; }
    int SpecialCooldown() const override { return 20; }
    void Counters() override;
    void AfterTrigger(engine::Vec2 aim) override;
    void Release() override;
    void TakeRegistryEffects() override;
};

}  // namespace Tumblekin
