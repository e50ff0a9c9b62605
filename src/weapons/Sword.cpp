/*
 * Runs a charge cycle in place of the base step, so Cooldown is not counted down here. A real-time
 * callback lowers Propulsion towards full, while the physics steps read the aim, feed it to
 * Trigger and turn a release into a power hit if the bar is full. The hit spends the bar back
 * towards zero, then marks it as refilling until it is full again. WeaponBase::Start must run
 * first, since it finds the body and wielder used here.
 */
#include "weapons/Sword.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "fighters/Jambe.h"
#include "fighters/Player.h"

namespace Tumblekin {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;

}  // namespace

void Sword::Start() {
    WeaponBase::Start();
    if (!rbSword) rbSword = rb;
    if (engine::LineRenderer* bar = chargeBar.Get()) Base = bar->startColor;
    if (Player* fighter = Wielder()) {
        thigh1_ = fighter->Thigh1;
        thigh2_ = fighter->Thigh2;
        if (PlayerOneOrTwo && !DirPlayer) DirPlayer = fighter->playerDirection;
    }
    ScheduleCharge(kFirstChargeSeconds);
}

void Sword::ScheduleCharge(float delaySeconds) {
    InvokeRealtime(
        [this] {
            ChargeStep();
            ScheduleCharge(kChargeRepeatSeconds);
        },
        delaySeconds);
}

// From 0 at 0.35 a step, the ninth gives -3.15 and the tenth -3.5, which already counts as full;
// the next call pulls it back to -3.4.
void Sword::ChargeStep() {
    Propulsion = Propulsion > kFullBar ? Propulsion - ChargePerStep() : kFullBar;
    UpdateBar();
}

void Sword::FixedUpdate() { RunChargeCycle(); }

void Sword::RunChargeCycle() {
    SteerLegs();
    const engine::Vec2 raw = RawAim();
    // A zero aim leaves Powerhit alone, because the hit starts on release, when the stick is
    // already centred.
    if (raw != engine::Vec2{}) Powerhit = raw * 2.0f;
    direction = Normalise(raw);
    Trigger(direction);
    timeFirsAtt += 1;

    if (BarFull() && zeroAtteintGaz) {
        zeroAtteintGaz = false;
        SetBarColour(Base);
    }
    if (zeroAtteintGaz && ClearsPowerhitWhileRefilling()) Powerhit = {};

    if (RecupHit > 0) {
        RecupHit -= 1;
        DriveDuringHit();
    } else {
        ArmForceOutsideHit(direction);
    }

    if (directionChosen) {
        UpdateBar();
        if (Propulsion <= ReleaseThreshold() && timeFirsAtt > kWarmUpSteps) StartPowerHit();
        if (RecupHit <= 98) direction = {};
        // A release on a part-filled bar is dropped here, not saved for later; the stick must arm
        // again.
        directionChosen = false;
    }
}

void Sword::SteerLegs() {
    if (Jambe* thigh = thigh1_.Get()) thigh->WeaponMoove = Powerhit;
    if (Jambe* thigh = thigh2_.Get()) thigh->WeaponMoove = Powerhit;
}

// During a power hit the aim is held on the thrust; a computer fighter aims through its steering.
engine::Vec2 Sword::RawAim() {
    // Powerhit is twice the raw aim, so halving it gives the same aim back and the doubling in
    // RunChargeCycle leaves it unchanged.
    if (RecupHit >= kAimHeldFrom) return Powerhit * 0.5f;
    return ReadAim();
}

// Our fighters steer their torso, not the sword arm, so the sword pushes its own arm along the aim.
void Sword::ArmForceOutsideHit(engine::Vec2 aim) {
    if (engine::Rigidbody2D* blade = rbSword.Get()) blade->AddForce(aim * (maniment * kStep));
}

void Sword::DriveDuringHit() {
    if (Propulsion <= 0.0f) {
        Propulsion += kSpendPerStep;
        UpdateBar();
        if (engine::Rigidbody2D* blade = rbSword.Get())
            blade->MovePosition(blade->position() + Powerhit * (speed2 * kStep));
        return;
    }
    Powerhit = {};
    Propulsion = 0.0f;
    if (engine::GameObject* jet = Gaz.Get()) jet->SetActive(false);
    zeroAtteintGaz = true;
}

void Sword::StartPowerHit() {
    PlaySound(PowerAbility);
    RecupHit = kPowerHitSteps;
    if (engine::GameObject* jet = Gaz.Get()) jet->SetActive(true);
    SetBarColour({0, 0, 0, 1});
}

void Sword::UpdateBar() {
    if (engine::LineRenderer* bar = chargeBar.Get()) bar->SetPosition(1, {0.0f, Propulsion, 0.0f});
}

void Sword::SetBarColour(engine::Color colour) {
    engine::LineRenderer* bar = chargeBar.Get();
    if (!bar) return;
    bar->startColor = colour;
    bar->endColor = colour;
}

}  // namespace Tumblekin
