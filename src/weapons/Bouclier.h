#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The shield: before each use it is dealt one of two specials, a shock wave thrown along the aim or
// a charge behind a shield grown to 1.7 times its size. Red shows the wave is coming.
class Bouclier : public WeaponBase {
public:
    const char* TypeName() const override { return "Bouclier"; }

    // Which special the next release performs: 0 charge, 1 shock wave.
    int PowerKind = 0;
    // The shield hand, the fighter's Hand1.
    engine::Handle<engine::Rigidbody2D> Bras;
    // Misleading name ("forearm"): the fighter's upper arm Arm1, held stiff during the charge.
    engine::Handle<engine::Rigidbody2D> avantBras;
    // The fighter's upper torso (Torso1), held stiff during the charge.
    engine::Handle<engine::Rigidbody2D> Corps;
    // The shock wave thrown by special 1.
    engine::Handle<engine::GameObject> Shockwave;
    // Steps since a charge began, from 30 down; at 0 the charge's stiff bodies are freed. Units: steps.
    int yoyoPower = 0;
    // The ready indicator sprite (red for the wave, the side's colour for the charge).
    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    // Colour scheme of the charge's ready colour: true blue, false yellow.
    bool IsBlue = true;
    // The sound of the charge.
    std::shared_ptr<engine::AudioClip> PowerAbilityCharge;
    // The sound of the shock wave.
    std::shared_ptr<engine::AudioClip> ShockWave;

    // PowerKind 0: the charge.
    static constexpr int kCharge = 0;
    // PowerKind 1: the shock wave.
    static constexpr int kShockWave = 1;
    // Steps after a special before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Bouclier", "cooldown", 200};
    // How many times its size the shield grows for a charge.
    static inline const Tuned<float> kChargeGrowth{"weapons", "Bouclier", "chargeGrowth", 1.7f};
    // The shield's drag during a charge, so it stays where it is pushed.
    static inline const Tuned<float> kChargeDrag{"weapons", "Bouclier", "chargeDrag", 10000.0f};
    // The charge pushes while Cooldown is above this (50 steps).
    static inline const Tuned<int> kChargeUntil{"weapons", "Bouclier", "chargeUntil", 150};
    // At this Cooldown the shield gets its size and drag back.
    static inline const Tuned<int> kShrinkAt{"weapons", "Bouclier", "shrinkAt", 120};

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    bool FrozenAim() const override { return true; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override;
    void PerformSpecial() override;
    void TimedEffects() override;
    void ShowReady() override;
    engine::Color ReadyColour() const override;
    void TakeRegistryEffects() override;

private:
    void DrawKind();
    void Charge();
};

}  // namespace Tumblekin
