#pragma once

#include "weapons/WeaponBase.h"

namespace Tumblekin {

// The scythe: its special throws a wide field that shrinks around the reaper while the fighter
// turns ghostly for 50 steps and slips through the other side.
class Faux : public WeaponBase {
public:
    const char* TypeName() const override { return "Faux"; }

    engine::Handle<engine::GameObject> ObjectEnvoi;  // the shrinking field

    static constexpr int kCooldown = 370;
    static constexpr float kFieldRadius = 15.0f;
    static constexpr float kShrinkPerStep = 0.16f;
    static constexpr int kShrinkUntil = 270;  // 100 steps, the release step included
    static constexpr int kGhostEndsAt = 320;

    void Start() override;
    // The field's circle radius right now (0 without a field).
    float FieldRadius() const;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void PerformSpecial() override;
    void TimedEffects() override;

private:
    void SetFieldRadius(float radius);
    engine::GameObject* FighterObject() const;
};

}  // namespace Tumblekin
