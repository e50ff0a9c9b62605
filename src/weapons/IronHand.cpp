/*
 * Runs a fist whose special is one of three randomly drawn powers. The draw is made in Start and
 * again at the end of PerformSpecial, and waits in StatePower so that ShowReady can colour the gem
 * before the release that uses it. PerformSpecial starts the power; flame and flight then carry on
 * over later steps, with TimedEffects reading Cooldown as their clock and the flags flametrow and
 * Flight telling which of them is running.
 */
#include "weapons/IronHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "weapons/EffectObjects.h"
#include "weapons/MeleeSpecials.h"
#include "weapons/PowerPalette.h"

namespace Tumblekin {

engine::Color IronHand::PowerColour(int power) { return PowerPalette::ThreePowers(power); }

void IronHand::Start() {
    DrawPower();
    WeaponBase::Start();
    if (Player* fighter = Wielder()) {
        DirPlayer = fighter->playerDirection;
        Corps = fighter->Torso2;
    }
    for (engine::GameObject* piece : {FlammeEffect.Get(), Laser.Get()}) EffectObjects::MakeSibling(piece, transform());
}

// The previous draw is not looked at, so the same power can come twice in a row.
void IronHand::DrawPower() { StatePower = engine::Random::Range(0, kPowerCount); }

void IronHand::ShowReady() { MeleeSpecials::Paint(Indic.Get(), PowerColour(StatePower).WithAlpha(0.9f)); }

// The flame and the jet come out of the palm, which points along the fist's -y.
void IronHand::PlaceTurned(engine::GameObject* object) {
    if (!object) return;
    EffectObjects::PlaceAt(object, transform());
    object->transform().Rotate(-90.0f);
    object->SetActive(true);
}

void IronHand::PerformSpecial() {
    switch (StatePower) {
        case kFlameThrower:
            PlaceTurned(Flamme.Get());
            flametrow = true;
            PlaySound(PowerAbilityFire);
            MeleeSpecials::FreezeRotation(rb.Get(), true);
            break;
        case kFlight:
            PlaceTurned(Propulsion.Get());
            Flight = true;
            // Replaces the usual 140. With the defaults FlightStep lifts while Cooldown runs from
            // 100 down to 20, about 80 steps.
            Cooldown = kFlightCooldown;
            PlaySound(PowerAbilityFly);
            break;
        // Takes the laser, and would also take a StatePower outside the named range.
        default:
            if (engine::GameObject* laser = Laser.Get()) {
                MeleeSpecials::FireFrom(laser, transform());
                MeleeSpecials::Impulse(laser, Power * 140.0f);
            }
            PlaySound(PowerAbilityLaser);
            break;
    }
    MeleeSpecials::Paint(Indic.Get(), {1, 1, 1, 0.5f});
    // Must follow the switch, which still reads the old draw. The gem stays half white, so the new
    // power shows only at the next ShowReady.
    DrawPower();
}

void IronHand::TimedEffects() {
    FlameStep();
    FlightStep();
}

void IronHand::FlameStep() {
    // With the defaults the puffs come at Cooldown 135, 120, 105 and so on down to 30.
    if (flametrow && Cooldown >= kLastPuffAt && Cooldown % kPuffEvery == 0) {
        if (engine::GameObject* puff = FlammeEffect.Get()) {
            // One puff object serves the whole burst, so it is switched off first to make
            // PlaceTurned enable it afresh.
            puff->SetActive(false);
            PlaceTurned(puff);
            MeleeSpecials::RelativeImpulse(puff, {0.0f, 40.0f});
        }
    }
    // Rotation comes free after about 15 steps, long before the flame ends at 30.
    if (Cooldown == kFlameFreeAt) MeleeSpecials::FreezeRotation(rb.Get(), false);
    if (Cooldown == kLastPuffAt && flametrow) {
        flametrow = false;
        MeleeSpecials::Show(FlammeEffect, false);
        MeleeSpecials::Show(Flamme, false);
    }
}

// Aiming down lifts the fighter on the jet.
void IronHand::FlightStep() {
    // Power.y of -1 gives -1 × -405 = 405 upward; aiming up pushes the torso down instead.
    if (Flight && Cooldown > kFlightEndsAt)
        if (engine::Rigidbody2D* body = Corps.Get()) body->AddForce({0.0f, Power.y * kLiftPerAim});
    if (Flight && Cooldown == kFlightEndsAt) {
        MeleeSpecials::Show(Propulsion, false);
        Flight = false;
    }
}

}  // namespace Tumblekin
