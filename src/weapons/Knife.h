#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace engine {
class LineRenderer;
}

namespace Tumblekin {

// The knife: each release throws a slicing blade that the wielder teleports to, leaving a fading
// slash line. Two quick throws, then the third sets a long wait.
class Knife : public WeaponBase {
public:
    const char* TypeName() const override { return "Knife"; }

    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    engine::Handle<engine::GameObject> SliceKnife;
    int numberOfUlt = 0;
    engine::Handle<engine::LineRenderer> TraceKnife;
    int timeSlach = 0;

    static inline const Tuned<float> kImpactPush{"weapons", "Knife", "impactPush", 1006.0f};
    static inline const Tuned<float> kImpactRadius{"weapons", "Knife", "impactRadius", 1.2f};
    static inline const Tuned<int> kQuickCooldown{"weapons", "Knife", "quickCooldown", 20};
    static inline const Tuned<int> kLongCooldown{"weapons", "Knife", "longCooldown", 250};
    static inline const Tuned<int> kThrowsPerRound{"weapons", "Knife", "throwsPerRound", 3};
    static inline const Tuned<int> kSlashSteps{"weapons", "Knife", "slashSteps", 30};
    static inline const Tuned<float> kThrowImpulse{"weapons", "Knife", "throwImpulse", 50.0f};

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::None; }
    bool FrozenAim() const override { return true; }
    int SpecialCooldown() const override { return kQuickCooldown; }
    void PerformSpecial() override;
    void TimedEffects() override;
    void ShowReady() override;
};

}  // namespace Tumblekin
