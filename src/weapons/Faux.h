#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"
#include "weapons/GhostMode.h"

namespace Tumblekin {

// The scythe: its special throws a wide field that shrinks around the reaper while the fighter
// turns ghostly for 50 steps and slips through the other side.
class Faux : public WeaponBase {
public:
    const char* TypeName() const override { return "Faux"; }

    engine::Handle<engine::GameObject> ObjectEnvoi;  // the shrinking field

    // Steps after the field before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Faux", "cooldown", 370};
    // The field's radius when it is thrown. Units: world units.
    static inline const Tuned<float> kFieldRadius{"weapons", "Faux", "fieldRadius", 15.0f};
    // How much the field's radius shrinks each step. Units: world units per step.
    static inline const Tuned<float> kShrinkPerStep{"weapons", "Faux", "shrinkPerStep", 0.16f};
    static inline const Tuned<int> kShrinkUntil{"weapons", "Faux", "shrinkUntil", 270};  // 100 steps, the release step included
    // The fighter leaves ghost mode when Cooldown comes down to this (50 steps).
    static inline const Tuned<int> kGhostEndsAt{"weapons", "Faux", "ghostEndsAt", 320};

    void Start() override;
    // The field's circle radius right now (0 without a field).
    float FieldRadius() const;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void PerformSpecial() override;
    void TimedEffects() override;

private:
    GhostMode ghost_;
    void SetFieldRadius(float radius);
    engine::GameObject* FighterObject() const;
};

}  // namespace Tumblekin
