#pragma once

#include "weapons/WeaponBase.h"

namespace Tumblekin {

// The saw: its special makes the toothed blade half as large again for 85 steps.
class SCi : public WeaponBase {
public:
    const char* TypeName() const override { return "SCi"; }

    engine::Handle<engine::Rigidbody2D> Bras;

    static constexpr int kCooldown = 220;
    static constexpr float kGrowth = 1.5f;
    static constexpr int kShrinkAt = 135;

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
