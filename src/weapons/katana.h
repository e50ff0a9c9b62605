#pragma once

#include "weapons/WeaponBase.h"

namespace Tumblekin {

// The katana: its special sets the blade on fire and makes the arm ten times as strong for 147 steps.
class katana : public WeaponBase {
public:
    const char* TypeName() const override { return "katana"; }

    engine::Handle<engine::GameObject> fire;
    int FireCooldown = 0;

    static constexpr int kCooldown = 375;
    static constexpr int kFireSteps = 150;
    static constexpr float kFireStrength = 10.0f;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override;
    void PerformSpecial() override;
    engine::Color ReadyColour() const override;
};

}  // namespace Tumblekin
