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

    static inline const Tuned<int> kCooldown{"weapons", "Faux", "cooldown", 370};
    static inline const Tuned<float> kFieldRadius{"weapons", "Faux", "fieldRadius", 15.0f};
    static inline const Tuned<float> kShrinkPerStep{"weapons", "Faux", "shrinkPerStep", 0.16f};
    static inline const Tuned<int> kShrinkUntil{"weapons", "Faux", "shrinkUntil", 270};  // 100 steps, the release step included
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
