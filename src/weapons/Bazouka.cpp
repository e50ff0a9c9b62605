/*
 * Prepares the bazooka's bullets at start, then adds the kick of a plain shot and the whole of the
 * big shot. Release launches the banana, sets Cooldown to 220 and stores the kind of recoil in
 * PowerRecul. TimedEffects reads both to spread the recoil over the start of the cooldown, and
 * later lifts the rotation freeze that Release applied. ShowReady brings back the indicator that
 * Release made transparent.
 */
#include "weapons/Bazouka.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "weapons/CustomEffectsManager.h"
#include "state/Tuned.h"

namespace Tumblekin {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;
const Tuned<float> kAutoShotDamage{"weapons", "Bazouka", "autoShotDamage", 0.15f};
const Tuned<float> kPoolDamage{"weapons", "Bazouka", "poolDamage", 0.5f};
// Shooting steeply down turns the recoil into a lift.
const Tuned<float> kDownwardAim{"weapons", "Bazouka", "downwardAim", -0.7f};

}  // namespace

// An empty bullet list or an unset banana in the registry leaves the weapon's own arrow and
// SuperBullet as they were.
void Bazouka::TakeRegistryEffects() {
    CustomEffectsManager* registry = CustomEffectsManager::instance.Get();
    if (!registry) return;
    if (!registry->MegaBullets.empty()) arrow = registry->MegaBullets;
    if (registry->BazookaBanana) SuperBullet = registry->BazookaBanana;
}

void Bazouka::Start() {
    AutoFireWeapon::Start();
    for (const auto& member : arrow) {
        engine::GameObject* bullet = member.Get();
        if (!bullet) continue;
        MakeSibling(bullet);
        SetBulletDamage(*bullet, kPoolDamage);
        // Multiplies the present scale, so a bullet listed twice in arrow would grow twice, to
        // 1.69 times its size.
        bullet->transform().SetLocalScale(bullet->transform().localScale() * kBulletScale);
    }
    MakeSibling(SuperBullet.Get());
    if (!mainHing)
        if (Player* fighter = Wielder(); fighter && fighter->Hand1)
            mainHing = fighter->Hand1->GetComponent<engine::HingeJoint2D>();
    if (engine::HingeJoint2D* hinge = mainHing.Get()) hinge->useLimits = false;
}

void Bazouka::AfterAutoShot(engine::GameObject& bullet) {
    // Overwrites the 0.5 that Start put on the pool, so this bullet now carries 0.15.
    SetBulletDamage(bullet, kAutoShotDamage);
    ShootNumber += 1;
    if (engine::Rigidbody2D* body = rb.Get()) body->AddRelativeForce({0.0f, 10.0f}, engine::ForceMode2D::Impulse);
}

void Bazouka::Release() {
    PlaySound(PowerAbilityBigShot);
    Cooldown = SpecialCooldown();
    BulletSpeed.y = -SpeedBull;
    if (engine::GameObject* shot = SuperBullet.Get()) {
        // A banana still out from the last big shot is switched off before it is launched again.
        shot->SetActive(false);
        Launch(shot, transform(), BulletSpeed / 5.0f);
        shot->transform().SetRotation(0.0f);
    }
    MoveBy(Power * (speed * kStep));
    FreezeRotation();
    if (engine::GameObject* particle = SuperShootParticle.Get()) particle->SetActive(true);
    // With the default limit, a Power.y of -0.8 gives 35 and -0.5 gives 20; exactly -0.7 still
    // counts as a push back.
    PowerRecul = Power.y < kDownwardAim ? kRocketJump : kPushBack;
    if (engine::SpriteRenderer* indicator = gunsprite.Get()) indicator->color = {0, 0, 0, 0};
}

void Bazouka::TimedEffects() {
    engine::Rigidbody2D* body = rb.Get();
    // Without a body nothing below runs, including the ClearConstraints at 170.
    if (!body) return;
    if (PowerRecul == kPushBack) {
        if (Cooldown >= 216) {
            MoveBy(Power * (speed * kStep));
            body->AddRelativeForce({0.0f, 20.0f}, engine::ForceMode2D::Impulse);
        }
    } else if (Cooldown >= 211) {
        // A rocket jump has 35 / 1.7, about 20.6, as both its upward impulse and the factor on its
        // upward move; the sideways aim plays no part.
        const float lift = static_cast<float>(PowerRecul) / 1.7f;
        MoveBy({0.0f, speed * lift * kStep});
        body->AddForce({0.0f, lift}, engine::ForceMode2D::Impulse);
    }
    if (Cooldown == 170) ClearConstraints();
}

void Bazouka::ShowReady() {
    AutoFireWeapon::ShowReady();
    if (engine::SpriteRenderer* indicator = gunsprite.Get()) indicator->color = engine::Color::White();
}

}  // namespace Tumblekin
