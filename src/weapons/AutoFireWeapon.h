#pragma once

#include <memory>

#include "weapons/RangedWeapon.h"
#include "state/Tuned.h"

namespace engine {
class SpriteRenderer;
}

namespace Tumblekin {

// The guns (bazooka, sniper rifle, gun): besides the special, while the player aims they shoot
// plain bullets from the `arrow` pool at a fixed interval. A full pool still spends the interval.
class AutoFireWeapon : public RangedWeapon {
public:
    EffectObjects::Pool arrow;
    engine::Handle<engine::GameObject> SuperBullet;
    engine::Vec2 BulletSpeed;
    float Speed = 20.0f;
    float SpeedBull = 20.0f;
    float SpeedUltime = 40.0f;
    float speed = 10.0f;
    int CoolDownShoot = 0;
    int ShootNumber = 0;
    engine::Handle<engine::SpriteRenderer> gunsprite;
    std::shared_ptr<engine::AudioClip> PowerAbilityBigShot;

    // While a special runs longer than this the weapon is carried along the last aim.
    static inline const Tuned<int> kCarriedAbove{"weapons", "AutoFireWeapon", "carriedAbove", 220};

protected:
    bool Gated() const override { return true; }
    ArmForce ArmForceTiming() const override { return ArmForce::After; }
    void Counters() override;
    void AfterTrigger(engine::Vec2 aim) override;

    virtual int FireInterval() const = 0;
    virtual bool MayAutoFire() const { return true; }
    virtual float AutoShotSpeed() const { return Speed; }
    // After a plain bullet left: its damage, the weapon's recoil, the magazine.
    virtual void AfterAutoShot(engine::GameObject& /*bullet*/) {}
    // Right after the counters (the guns carry the weapon, the gun frees it instead).
    virtual void AfterCounters();
    void SetBulletDamage(engine::GameObject& bullet, float damage) const;
};

}  // namespace Tumblekin
