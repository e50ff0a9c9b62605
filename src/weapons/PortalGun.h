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

    engine::Handle<engine::GameObject> SuperBullet1;
    engine::Handle<engine::GameObject> SuperBullet2;
    engine::Vec2 BulletSpeed;
    float Speed = 12.0f;
    float speed = 10.0f;
    int TimePortal = 0;
    std::shared_ptr<engine::AudioClip> PowerAbility1;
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
