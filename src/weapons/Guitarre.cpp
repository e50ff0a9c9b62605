/*
 * Plays one of three randomly drawn songs and keeps its effect objects with the guitar. DrawPower
 * puts the song in StatePower; PerformSpecial plays it and draws the next. Cooldown then decides
 * how long ExtraCounters moves the breath and the laser along, while CountLaserBlock separately
 * times the frozen rotation in TimedEffects.
 */
#include "weapons/Guitarre.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/MeleeSpecials.h"
#include "weapons/PowerPalette.h"

namespace Tumblekin {

engine::Color Guitarre::PowerColour(int power) { return PowerPalette::ThreePowers(power); }

void Guitarre::Start() {
    // Drawn ahead of the base start so that StatePower, and with it ReadyColour, already stands
    // for a real song.
    DrawPower();
    WeaponBase::Start();
    EffectObjects::MakeSibling(UpSouffle.Get(), transform());
    EffectObjects::MakeSibling(RandomAttackNote.Get(), transform());
}

void Guitarre::TakeRegistryEffects() {
    if (CustomEffectsManager* registry = MeleeSpecials::Registry()) {
        MeleeSpecials::TakeFromRegistry(UpSouffle, registry->GuitarBreath);
        MeleeSpecials::TakeFromRegistry(RandomAttackNote, registry->GuitarAttack);
    }
}

void Guitarre::DrawPower() { StatePower = engine::Random::Range(0, kPowerCount); }

// The laser sweeps with the neck while it plays, and the guitar holds still for it.
void Guitarre::AimLaser() {
    if (engine::GameObject* laser = Laser.Get()) {
        EffectObjects::PlaceAt(laser, transform());
        laser->transform().Rotate(-90.0f);
    }
}

void Guitarre::ExtraCounters() {
    if (Cooldown > kFollowAbove) {
        if (engine::GameObject* breath = UpSouffle.Get()) breath->transform().SetPosition(transform().position());
        AimLaser();
    }
}

void Guitarre::PerformSpecial() {
    switch (StatePower) {
        case kAttack:
            PlaySound(PowerAbilityATTACK);
            AimLaser();
            MeleeSpecials::Show(Laser, true);
            MeleeSpecials::FreezeRotation(rb.Get(), true);
            CountLaserBlock = kLaserSteps;
            break;
        case kRise:
            PlaySound(PowerAbilityMONTE);
            if (engine::GameObject* breath = UpSouffle.Get()) {
                breath->transform().SetPosition(transform().position());
                breath->SetActive(true);
            }
            break;
        default:
            PlaySound(PowerAbilitySTAGNE);
            // Placed once and left there: unlike the breath and the laser, the note is not moved
            // by ExtraCounters.
            if (engine::GameObject* note = RandomAttackNote.Get()) {
                note->transform().SetPosition(transform().position());
                note->SetActive(true);
            }
            break;
    }
    MeleeSpecials::Paint(symboleUlt.Get(), engine::Color::White());
    // Must follow the switch, which still reads the old song; from here ReadyColour gives the
    // colour of the next one.
    DrawPower();
}

void Guitarre::TimedEffects() {
    if (CountLaserBlock <= 0) return;
    CountLaserBlock -= 1;
    // Starting from 80, the 79th call brings the count to 1 and frees the rotation, and the 80th
    // ends it at 0. A start value below 2 would never reach 1 here and leave the guitar frozen.
    if (CountLaserBlock == 1) MeleeSpecials::FreezeRotation(rb.Get(), false);
}

}  // namespace Tumblekin
