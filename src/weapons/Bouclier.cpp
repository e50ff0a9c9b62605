/*
 * Deals the shield one of two specials at random and carries it out. PowerKind picks the ready
 * colour, the action in PerformSpecial and the steps in TimedEffects, so it has to stay the same
 * from the release until the charge is undone. A shock wave is finished at once, while a charge
 * grows and brakes the shield, then relies on TimedEffects to push it and to restore its size and
 * drag as Cooldown falls.
 */
#include "weapons/Bouclier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

void Bouclier::Start() {
    DrawKind();
    WeaponBase::Start();
    if (Player* fighter = Wielder()) {
        Bras = fighter->Hand1;
        avantBras = fighter->Arm1;
        Corps = fighter->Torso1;
    }
    EffectObjects::MakeSibling(Shockwave.Get(), transform());
}

void Bouclier::TakeRegistryEffects() {
    if (CustomEffectsManager* registry = MeleeSpecials::Registry())
        MeleeSpecials::TakeFromRegistry(Shockwave, registry->shieldShockWave);
}

// The upper bound is left out, so the draw gives 0 or 1, matching kCharge and kShockWave.
void Bouclier::DrawKind() { PowerKind = engine::Random::Range(0, 2); }

void Bouclier::ExtraCounters() {
    yoyoPower -= 1;
    // Drawing before Cooldown is back at 0 could turn a charge into a wave, and the shield would
    // keep its charge size and drag.
    if (Cooldown == 0) DrawKind();
}

engine::Color Bouclier::ReadyColour() const {
    if (PowerKind == kShockWave) return {1, 0, 0, 1};
    return IsBlue ? engine::Color{0, 1, 1, 1} : engine::Color{1, 1, 0, 1};
}

void Bouclier::ShowReady() {
    MeleeSpecials::Paint(ImageIsReady.Get(), ReadyColour());
    WeaponBase::ShowReady();
}

void Bouclier::PerformSpecial() {
    MeleeSpecials::Paint(ImageIsReady.Get(), {0.7f, 0.7f, 0.7f, 1});
    Cooldown = kCooldown;
    if (PowerKind == kShockWave) {
        if (engine::GameObject* wave = Shockwave.Get()) {
            EffectObjects::PlaceAt(wave, transform());
            wave->transform().Rotate(-90.0f);
            wave->SetActive(true);
            MeleeSpecials::RelativeImpulse(wave, {0.0f, 60.0f});
        }
        PlaySound(ShockWave);
        return;
    }
    Charge();
}

void Bouclier::Charge() {
    PlaySound(PowerAbilityCharge);
    yoyoPower = 30;
    const engine::Vec3 scale = transform().localScale();
    transform().SetLocalScale({scale.x * kChargeGrowth, scale.y * kChargeGrowth, scale.z});
    if (engine::Rigidbody2D* body = rb.Get()) body->drag = kChargeDrag;
}

void Bouclier::TimedEffects() {
    engine::Rigidbody2D* shield = rb.Get();
    if (Cooldown == kShrinkAt && PowerKind == kCharge) {
        if (shield) shield->drag = 0.0f;
        const engine::Vec3 scale = transform().localScale();
        // Divides by the factor Charge multiplied by, so a width of 2 goes to 3.4 and back to 2; z
        // is left alone in both places.
        transform().SetLocalScale({scale.x / kChargeGrowth, scale.y / kChargeGrowth, scale.z});
    }
    engine::Rigidbody2D* charged[] = {shield, Bras.Get(), avantBras.Get(), Corps.Get()};
    if (yoyoPower <= 0)
        for (engine::Rigidbody2D* body : charged) MeleeSpecials::ClearConstraints(body);
    // yoyoPower runs out after 30 counts, but the charge goes on until Cooldown reaches 150. In
    // between, the bodies are cleared above and frozen again here, so the freeze has to come
    // second.
    if (Cooldown > kChargeUntil && PowerKind == kCharge) {
        for (engine::Rigidbody2D* body : charged) MeleeSpecials::FreezeRotation(body, true);
        if (shield) shield->MovePosition(shield->position() + Power * (40.0f * engine::Time::kFixedDeltaTime));
    }
}

}  // namespace Tumblekin
