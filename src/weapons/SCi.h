#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The saw: its special makes the toothed blade half as large again for 85 steps.
class SCi : public WeaponBase {
public:
    const char* TypeName() const override { return "SCi"; }

    // The saw hand, the fighter's Hand1, which the arm force drives.
    engine::Handle<engine::Rigidbody2D> Bras;

    // Steps after the big blade before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "SCi", "cooldown", 220};
    // How many times its size the blade grows.
    static inline const Tuned<float> kGrowth{"weapons", "SCi", "growth", 1.5f};
    // At this Cooldown the blade gets its size back (85 steps).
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
