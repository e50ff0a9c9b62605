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
    // Misleading name: the pool of plain bullets of the automatic fire, not arrows.
    EffectObjects::Pool arrow;
    // The big shot the special fires (the bazooka's banana, the sniper's and the gun's big bullet).
    engine::Handle<engine::GameObject> SuperBullet;
    // Launch impulse of a shot in its own frame; y is set from a speed before each shot. Units: impulse.
    engine::Vec2 BulletSpeed;
    // Launch strength of the sniper's and gun's shots (written into BulletSpeed.y). Units: impulse.
    float Speed = 20.0f;
    // Launch strength of the bazooka's shots (BulletSpeed.y = -SpeedBull). Units: impulse.
    float SpeedBull = 20.0f;
    // Launch strength of the sniper rifle's big shot. Units: impulse (mass × units/s).
    float SpeedUltime = 40.0f;
    // Strength of the recoil moves that carry the weapon along the last aim. Units: units/s.
    float speed = 10.0f;
    // Steps since the last plain shot; a shot leaves when it reaches the interval. Units: physics steps.
    int CoolDownShoot = 0;
    // Plain shots since the last reload (the gun reloads at 4; the bazooka only counts). Units: shots.
    int ShootNumber = 0;
    // The ready indicator of the bazooka and the sniper rifle (the gun has none).
    engine::Handle<engine::SpriteRenderer> gunsprite;
    // The sound of the big shot.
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
