/*
 * Gives the automatic-fire weapon the rifle's own damage, movement and big shot. After a plain
 * shot and again on release, MoveBy is given a step along Power, the last aim. The indicator turns
 * black on release and is painted in the side's colour again by ShowReady.
 */
#include "weapons/Sniper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/CustomEffectsManager.h"
#include "state/Tuned.h"

namespace Tumblekin {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;
const Tuned<float> kAutoShotDamage{"weapons", "Sniper", "autoShotDamage", 0.173f};

}  // namespace

void Sniper::TakeRegistryEffects() {
    CustomEffectsManager* registry = CustomEffectsManager::instance.Get();
    if (!registry) return;
    // A registry entry that is empty or unset leaves the weapon's own object in place.
    if (!registry->MegaBullets.empty()) arrow = registry->MegaBullets;
    if (registry->SniperBullet) SuperBullet = registry->SniperBullet;
}

void Sniper::Start() {
    AutoFireWeapon::Start();
    MakeSibling(SuperBullet.Get());
    MakeSiblings(arrow);
}

void Sniper::AfterAutoShot(engine::GameObject& bullet) {
    SetBulletDamage(bullet, kAutoShotDamage);
    // Half the step used on release: 0.5 against 1 times `speed`.
    MoveBy(Power * (speed * 0.5f * kStep));
}

void Sniper::Release() {
    PlaySound(PowerAbilityBigShot);
    Cooldown = SpecialCooldown();
    BulletSpeed.y = SpeedUltime;
    if (engine::GameObject* shot = SuperBullet.Get()) {
        // The same shot object serves each release, so one still active is switched off before it
        // is launched again.
        shot->SetActive(false);
        Launch(shot, transform(), BulletSpeed, 180.0f);
    }
    MoveBy(Power * (speed * kStep));
    if (engine::SpriteRenderer* indicator = gunsprite.Get()) indicator->color = engine::Color::Black();
}

void Sniper::ShowReady() {
    AutoFireWeapon::ShowReady();
    if (engine::SpriteRenderer* indicator = gunsprite.Get())
        indicator->color = PlayerOneOrTwo ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 1, 1};
}

}  // namespace Tumblekin
