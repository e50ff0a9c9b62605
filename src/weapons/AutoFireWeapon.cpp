/*
 * Counts steps since the last plain shot and, while the player aims, launches a pooled bullet once
 * the interval is full; derived guns supply the interval, speed and after-effects.
 */
#include "weapons/AutoFireWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "weapons/CollisionWeapon.h"

namespace Tumblekin {

void AutoFireWeapon::Counters() {
    RangedWeapon::Counters();
    CoolDownShoot += 1;
    AfterCounters();
}

void AutoFireWeapon::AfterCounters() {
    // At speed 10 and 0.02 s per step, a Power of length 1 moves the weapon 0.2 units.
    if (Cooldown > kCarriedAbove) MoveBy(Power * (speed * engine::Time::kFixedDeltaTime));
}

void AutoFireWeapon::AfterTrigger(engine::Vec2 aim) {
    if (timeFirsAtt <= kWarmUpSteps || aim == engine::Vec2{} || CoolDownShoot < FireInterval() || !MayAutoFire())
        return;
    CoolDownShoot = 0;
    engine::GameObject* bullet = EffectObjects::FirstInactive(arrow);
    if (!bullet) return;
    PlaySound(PowerAbility);
    BulletSpeed.y = AutoShotSpeed();
    Launch(bullet, transform(), BulletSpeed);
    AfterAutoShot(*bullet);
}

void AutoFireWeapon::SetBulletDamage(engine::GameObject& bullet, float damage) const {
    if (auto* hits = bullet.GetComponentInChildren<CollisionWeapon>(true)) hits->DAMAGE = damage;
}

}  // namespace Tumblekin
