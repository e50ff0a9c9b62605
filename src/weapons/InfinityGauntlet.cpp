/*
 * Deals the glove one of six powers, releases it and ends the lasting ones on time. DrawPower
 * fills StatePower, ShowReady paints its colour on the crystal, and PerformSpecial uses it and
 * draws again. The meteor shower and the confusion outlive the release, so TimedEffects watches
 * Cooldown to switch them off, with ChangePlayer marking a running confusion.
 */
#include "weapons/InfinityGauntlet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "match/MeteoreApparition.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/MeleeSpecials.h"
#include "weapons/PowerPalette.h"

namespace Tumblekin {

engine::Color InfinityGauntlet::PowerColour(int power) {
    // By power number: protection, black hole, meteor shower, time stop, confusion, then the ray.
    static constexpr engine::Color kColours[] = {{1, 0, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1},
                                                 {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0.5f, 0, 1}};
    return PowerPalette::Pick(power, kColours);
}

void InfinityGauntlet::Start() {
    DrawPower();
    WeaponBase::Start();
    if (Player* fighter = Wielder()) DirPlayer = fighter->playerDirection;
    // The time-stop field is left out because TakeRegistryEffects puts it under the fighter's
    // root.
    for (engine::GameObject* piece : {Protection.Get(), TrouNoir.Get(), Rayon.Get()})
        EffectObjects::MakeSibling(piece, transform());
}

void InfinityGauntlet::TakeRegistryEffects() {
    if (CustomEffectsManager* registry = MeleeSpecials::Registry())
        MeleeSpecials::TakeFromRegistry(Ralentissement, registry->stopTimeInfinityGauntlet);
    if (engine::GameObject* field = Ralentissement.Get())
        if (engine::Transform* root = MeleeSpecials::FighterRoot(Wielder())) field->transform().SetParent(root, true);
}

void InfinityGauntlet::DrawPower() { StatePower = engine::Random::Range(0, kPowerCount); }

void InfinityGauntlet::ShowReady() { MeleeSpecials::Paint(ImageCrystale.Get(), PowerColour(StatePower)); }

// The glow round the crystal lights up while the glove is ready.
void InfinityGauntlet::ExtraCounters() {
    engine::SpriteRenderer* glow = ImageReflet.Get();
    if (!glow) return;
    const engine::SpriteRenderer* crystal = ImageCrystale.Get();
    const engine::Color colour = crystal ? crystal->color : engine::Color::White();
    // Ready means Cooldown below 0, so at exactly 0 the glow is still clear.
    glow->color = colour.WithAlpha(Cooldown < 0 ? 0.3f : 0.0f);
}

// The spawner itself stays switched on: the shower is its `Enable` flag.
void InfinityGauntlet::SetMeteors(bool on) const {
    if (MeteoreApparition* spawner = MeteorLOL.Get()) spawner->Enable = on;
}

// Every other fighter's aim is bent the same way, the human player's included.
void InfinityGauntlet::BendOtherFighters(float x, float y) const {
    // The wielder's own steering is skipped; without a wielder this is null and every steering
    // found is bent.
    const PlayerDirection* own = DirPlayer.Get();
    for (PlayerDirection* steering : engine::FindObjectsOfType<PlayerDirection>()) {
        if (steering == own) continue;
        steering->Devx = x;
        steering->Devy = y;
    }
}

void InfinityGauntlet::PerformSpecial() {
    PlaySound(PowerAbilityGlove, 0.4f);
    MeleeSpecials::Paint(ImageCrystale.Get(), engine::Color::White());
    switch (StatePower) {
        case kProtection: MeleeSpecials::FireFrom(Protection.Get(), transform()); break;
        case kBlackHole:
            MeleeSpecials::FireFrom(TrouNoir.Get(), transform());
            MeleeSpecials::RelativeImpulse(TrouNoir.Get(), {0.0f, 10.0f});
            break;
        case kMeteorShower:
            SetMeteors(true);
            DrawPower();
            return;
        case kTimeStop:
            MeleeSpecials::FireFrom(Ralentissement.Get(), transform());
            engine::Log::Info("ARRET TEMPS");
            break;
        case kConfusion:
            // Drawn once per release and kept in the members, so TimedEffects repeats the same
            // bend instead of a new one each step.
            DirxLol = engine::Random::Range(-kMaxBend, kMaxBend);
            DiryLol = engine::Random::Range(-kMaxBend, kMaxBend);
            BendOtherFighters(DirxLol, DiryLol);
            ChangePlayer = true;
            break;
        // Takes kRay, the one power without a case of its own.
        default:
            MeleeSpecials::FireFrom(Rayon.Get(), transform());
            MeleeSpecials::Impulse(Rayon.Get(), Power * 300.0f);
            break;
    }
    DrawPower();
}

void InfinityGauntlet::TimedEffects() {
    // Runs after every power, not just the shower, as switching off an idle spawner only clears
    // its flag again. This mark must differ from kConfusionEndsAt: if both were equal, the return
    // would skip the step that straightens the aims.
    if (Cooldown == kMeteorsEndAt) {
        SetMeteors(false);
        return;
    }
    if (!ChangePlayer) return;
    if (Cooldown > kConfusionEndsAt) {
        // Written again on each call while Cooldown is above 100, so a steering that appears
        // during the confusion is bent too.
        BendOtherFighters(DirxLol, DiryLol);
    } else if (Cooldown == kConfusionEndsAt) {
        // Zero bend straightens the aims, and clearing ChangePlayer stops later calls from
        // touching them until the next confusion.
        BendOtherFighters(0.0f, 0.0f);
        ChangePlayer = false;
    }
}

}  // namespace Tumblekin
