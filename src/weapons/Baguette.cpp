/*
 * Casts one of three randomly drawn spells and shows by colour which one comes next. Start draws
 * the first spell, prepares the shots and ties the teleport to a fighter. From then on
 * PerformSpecial casts what StatePower holds and draws its successor, which ShowReady paints on
 * the trail and the symbol.
 */
#include "weapons/Baguette.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "fighters/Player.h"
#include "match/GameBegin.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/MeleeSpecials.h"
#include "weapons/PowerPalette.h"
#include "weapons/teleport.h"

namespace Tumblekin {

engine::Color Baguette::PowerColour(int power) { return PowerPalette::ThreePowers(power); }

void Baguette::Start() {
    DrawPower();
    WeaponBase::Start();
    // Done before the MakeSibling calls, which take this transform, so they work from the wand's
    // new place in the hierarchy.
    if (HeldByHuman()) MoveOneLevelUp();
    for (auto& box : caisse) EffectObjects::MakeSibling(box.Get(), transform());
    EffectObjects::MakeSibling(Teleportation.Get(), transform());
    EffectObjects::MakeSibling(arrow.Get(), transform());
    BindTeleport();
}

// The teleport shot carries its wielder: the human's is bound to the arena's human fighter, a
// computer fighter's to the fighter holding the wand.
void Baguette::BindTeleport() const {
    engine::GameObject* shot = Teleportation.Get();
    teleport* jump = shot ? shot->GetComponent<teleport>() : nullptr;
    if (!jump) return;
    Player* fighter = Wielder();
    // Without an arena, or without a Player1 in it, the human's shot keeps the Wielder found
    // above.
    if (GameBegin* arena = GameBegin::instance.Get(); HeldByHuman() && arena && arena->Player1.Get())
        fighter = arena->Player1.Get();
    if (!fighter) return;
    jump->Corps = fighter->Torso2;
    jump->PointToChange = &fighter->gameObject();
}

// The wand's bolt, boxes and teleport come from the registry; the teleport is bound to the
// human fighter by its own behaviour when it lands.
void Baguette::TakeRegistryEffects() {
    CustomEffectsManager* registry = MeleeSpecials::Registry();
    if (!registry) return;
    MeleeSpecials::TakeFromRegistry(arrow, registry->wandBullet);
    MeleeSpecials::TakeFromRegistry(caisse, registry->wandBox);
    MeleeSpecials::TakeFromRegistry(Teleportation, registry->wandTeleportation);
}

// Nothing rules out the previous spell, so the same one can come twice in a row.
void Baguette::DrawPower() { StatePower = engine::Random::Range(0, kPowerCount); }

void Baguette::ShowReady() {
    if (engine::TrailRenderer* trail = TrailBaguette.Get()) trail->startColor = PowerColour(StatePower);
    MeleeSpecials::Paint(symboleUlt.Get(), PowerColour(StatePower));
}

void Baguette::Throw(engine::GameObject* shot, engine::Vec2 relativeImpulse) {
    MeleeSpecials::FireFrom(shot, transform());
    MeleeSpecials::RelativeImpulse(shot, relativeImpulse);
}

void Baguette::PerformSpecial() {
    switch (StatePower) {
        case kAttack:
            // A bolt that is still out is not thrown again, yet the release is spent: the draw at
            // the end runs all the same.
            if (!MeleeSpecials::IsActive(arrow)) {
                Throw(arrow.Get(), {-speed, -speed});
                PlaySound(PowerAbilityAttack);
            }
            break;
        case kBox:
            if (engine::GameObject* box = EffectObjects::FirstInactive(caisse)) {
                Throw(box, {-2.0f * speed, -2.0f * speed});
                // Turned only after the throw, so the impulse is given before the rotation, while
                // the shift along its own x comes after it.
                box->transform().Rotate(45.0f);
                MeleeSpecials::MoveAlongOwnX(box, -1.0f);
                PlaySound(PowerAbilityShield);
            }
            break;
        // Takes kTeleport and whatever else is neither 0 nor 1. With speed 10 the impulse is about
        // -6.7 on each axis, against -10 for the bolt and -20 for the box.
        default:
            if (!MeleeSpecials::IsActive(Teleportation)) {
                PlaySound(PowerAbilityTeleport);
                Throw(Teleportation.Get(), {-speed / 1.5f, -speed / 1.5f});
            }
            break;
    }
    DrawPower();
}

}  // namespace Tumblekin
