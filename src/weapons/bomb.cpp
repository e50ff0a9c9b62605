/*
 * Throws a pooled bomb along the stored aim and kicks the thrower the same way, filling in hooks
 * of RangedWeapon. The indicator sprite carries the state: black when ready, white once a throw is
 * made.
 */
#include "weapons/bomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/CustomEffectsManager.h"

namespace Tumblekin {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;

}  // namespace

void bomb::TakeRegistryEffects() {
    // An empty registry list leaves the pool as it was.
    if (CustomEffectsManager* registry = CustomEffectsManager::instance.Get();
        registry && !registry->BombsProjectile.empty())
        SuperBullet = registry->BombsProjectile;
}

void bomb::Start() {
    if (!indicator) indicator = GetComponent<engine::SpriteRenderer>();
    RangedWeapon::Start();
    MakeSiblings(SuperBullet);
}

void bomb::Counters() {
    RangedWeapon::Counters();
    if (Cooldown <= 220) ClearConstraints();
}

void bomb::Release() {
    Cooldown = SpecialCooldown();
    PlaySound(PowerAbility);
    if (engine::SpriteRenderer* sprite = indicator.Get()) sprite->color = engine::Color::White();
    // When no inactive bomb is found nothing is thrown, but the cooldown, sound and kick still
    // apply.
    if (engine::GameObject* thrown = EffectObjects::FirstInactive(SuperBullet)) {
        EffectObjects::PlaceAt(thrown, transform());
        thrown->SetActive(true);
        if (auto* body = thrown->GetComponent<engine::Rigidbody2D>()) {
            // A reused bomb may still carry speed from its last throw, which would add to the
            // impulse.
            body->SetVelocity({});
            body->AddForce(Power * Speed, engine::ForceMode2D::Impulse);
            body->AddTorque(Speed * 2.0f, engine::ForceMode2D::Impulse);
        }
    }
    MoveBy(Power * (speed * 0.5f * kStep));
}

void bomb::ShowReady() {
    RangedWeapon::ShowReady();
    if (engine::SpriteRenderer* sprite = indicator.Get()) sprite->color = engine::Color::Black();
}

}  // namespace Tumblekin
