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
    engine::Handle<engine::Rigidbody2D> Bras;
    engine::Handle<engine::Rigidbody2D> avantBras;
    engine::Handle<engine::Rigidbody2D> Corps;
    engine::Handle<engine::GameObject> Shockwave;
    int yoyoPower = 0;
    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    bool IsBlue = true;
    std::shared_ptr<engine::AudioClip> PowerAbilityCharge;
    std::shared_ptr<engine::AudioClip> ShockWave;

    static constexpr int kCharge = 0;
    static constexpr int kShockWave = 1;
    static inline const Tuned<int> kCooldown{"weapons", "Bouclier", "cooldown", 200};
    static inline const Tuned<float> kChargeGrowth{"weapons", "Bouclier", "chargeGrowth", 1.7f};
    static inline const Tuned<float> kChargeDrag{"weapons", "Bouclier", "chargeDrag", 10000.0f};
    static inline const Tuned<int> kChargeUntil{"weapons", "Bouclier", "chargeUntil", 150};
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
