#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The katana: its special sets the blade on fire and makes the arm ten times as strong for 147 steps.
class katana : public WeaponBase {
public:
    const char* TypeName() const override { return "katana"; }

    // The fire shown on the blade during the special.
    engine::Handle<engine::GameObject> fire;
    // Steps left in the special's fire and strong arm (150 when it starts). Units: physics steps.
    int FireCooldown = 0;

    // Steps after the fire before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "katana", "cooldown", 375};
    // FireCooldown at the release: the length of the fire. Units: physics steps.
    static inline const Tuned<int> kFireSteps{"weapons", "katana", "fireSteps", 150};
    // Factor on maniment while the blade is on fire.
    static inline const Tuned<float> kFireStrength{"weapons", "katana", "fireStrength", 10.0f};

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override;
    void PerformSpecial() override;
    engine::Color ReadyColour() const override;
};

}  // namespace Tumblekin
