/*
 * Deals the pickaxe a random tool, shows its logo and brings out the matching piece at the
 * release. StatePower ties the steps together: Start and ExtraCounters draw it, ShowLogos picks
 * the logo from it, and PerformSpecial picks the piece. Dynamite, rock and piston are single
 * objects that are moved and switched on again at each use.
 */
#include "weapons/Pioche.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

void Pioche::Start() {
    DrawPower();
    ShowLogos();
    WeaponBase::Start();
    if (HeldByHuman()) MoveOneLevelUp();
    // Runs after the possible MoveOneLevelUp, so the pieces become siblings of the pickaxe where
    // it ends up.
    for (engine::GameObject* piece : {Logo.Get(), Tnt.Get(), Rock.Get(), Piston.Get()})
        EffectObjects::MakeSibling(piece, transform());
}

void Pioche::TakeRegistryEffects() {
    if (CustomEffectsManager* registry = MeleeSpecials::Registry()) {
        MeleeSpecials::TakeFromRegistry(Tnt, registry->SickleTNT);
        MeleeSpecials::TakeFromRegistry(Rock, registry->SickleRock);
        MeleeSpecials::TakeFromRegistry(Piston, registry->SicklePiston);
    }
}

engine::GameObject* Pioche::LogoOf(int power) const {
    switch (power) {
        case kDynamite: return TntLogo.Get();
        case kRock: return RockLogo.Get();
        case kPiston: return PistonLogo.Get();
        default: return nullptr;
    }
}

// The last tool is not excluded, so the same one can come up twice running.
void Pioche::DrawPower() { StatePower = engine::Random::Range(0, kPowerCount); }

// The logo board shows the dealt tool only.
void Pioche::ShowLogos() {
    MeleeSpecials::Show(Logo, true);
    for (int power = 0; power < kPowerCount; ++power) MeleeSpecials::Show(LogoOf(power), power == StatePower);
}

// A new tool is dealt in the step the pickaxe is ready again, whether or not the last was used.
void Pioche::ExtraCounters() {
    // Tests for exactly 0: with <= 0 the tool would be drawn again in every step the pickaxe waits
    // ready.
    if (Cooldown != 0) return;
    DrawPower();
    ShowLogos();
}

void Pioche::ShowReady() {
    if (engine::SpriteRenderer* symbol = symboleUlt.Get()) symbol->SetEnabled(false);
    // The offset is in world axes, so the logo stays above a turned pickaxe: at (2, 3, 0) it sits
    // at (2, 4.6, -0.1).
    if (engine::GameObject* logo = Logo.Get(); logo && logo->activeSelf())
        logo->transform().SetPosition(transform().position() + engine::Vec3{0.0f, 1.6f, -0.1f});
}

void Pioche::PlaceInFront(engine::GameObject& piece) {
    piece.SetActive(false);
    EffectObjects::PlaceAt(&piece, transform());
    MeleeSpecials::MoveAlongOwnX(&piece, -2.0f);
}

void Pioche::PerformSpecial() {
    if (engine::SpriteRenderer* symbol = symboleUlt.Get()) symbol->SetEnabled(true);
    MeleeSpecials::Show(Logo, false);
    switch (StatePower) {
        case kDynamite:
            if (engine::GameObject* tnt = Tnt.Get()) {
                tnt->SetActive(false);
                tnt->transform().SetPosition(transform().position());
                tnt->SetActive(true);
                MeleeSpecials::Impulse(tnt, Power * 4.0f);
            }
            break;
        case kRock:
            if (engine::GameObject* rock = Rock.Get()) {
                PlaceInFront(*rock);
                // Turned upright after the shift in PlaceInFront, which follows the piece's own x
                // axis; resetting the angle first would shift it along the world x.
                rock->transform().SetRotation(0.0f);
                rock->SetActive(true);
            }
            break;
        default:
            if (engine::GameObject* piston = Piston.Get()) {
                PlaceInFront(*piston);
                // Also turned after the shift; turning first would put the piston on the opposite
                // side.
                piston->transform().Rotate(180.0f);
                piston->SetActive(true);
            }
            break;
    }
    MeleeSpecials::Show(LogoOf(StatePower), false);
}

}  // namespace Tumblekin
