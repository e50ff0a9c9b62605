#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The saw: its special makes the toothed blade half as large again for 85 steps.
class SCi : public WeaponBase {
public:
    const char* TypeName() const override { return "SCi"; }

    engine::Handle<engine::Rigidbody2D> Bras;

    static inline const Tuned<int> kCooldown{"weapons", "SCi", "cooldown", 220};
    static inline const Tuned<float> kGrowth{"weapons", "SCi", "growth", 1.5f};
    static inline const Tuned<int> kShrinkAt{"weapons", "SCi", "shrinkAt", 135};

    void Start() override;

protected:
    bool Gated() const override { return true; }
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    engine::Rigidbody2D* DrivenBody() const override { return Bras.Get(); }
    int SpecialCooldown() const override { return kCooldown; }
    void PerformSpecial() override;
    void TimedEffects() override;

private:
    void ScaleBlade(float factor);
};

}  // namespace Tumblekin
