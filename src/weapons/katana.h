#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The katana: its special sets the blade on fire and makes the arm ten times as strong for 147 steps.
class katana : public WeaponBase {
public:
    const char* TypeName() const override { return "katana"; }

    engine::Handle<engine::GameObject> fire;
    int FireCooldown = 0;

    static inline const Tuned<int> kCooldown{"weapons", "katana", "cooldown", 375};
    static inline const Tuned<int> kFireSteps{"weapons", "katana", "fireSteps", 150};
    static inline const Tuned<float> kFireStrength{"weapons", "katana", "fireStrength", 10.0f};

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override;
    void PerformSpecial() override;
    engine::Color ReadyColour() const override;
};

}  // namespace Tumblekin
