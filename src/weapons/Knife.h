#pragma once

#include "weapons/WeaponBase.h"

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

    static constexpr float kImpactPush = 1006.0f;
    static constexpr float kImpactRadius = 1.2f;
    static constexpr int kQuickCooldown = 20;
    static constexpr int kLongCooldown = 250;
    static constexpr int kThrowsPerRound = 3;
    static constexpr int kSlashSteps = 30;
    static constexpr float kThrowImpulse = 50.0f;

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
