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

    // The ready indicator sprite; the knife's own sprite when the scene names none.
    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    // The thrown slicing blade ("Slice Teleportation") that the wielder teleports to.
    engine::Handle<engine::GameObject> SliceKnife;
    // Throws since the last long wait; the third sets the 250-step cooldown. Units: throws.
    int numberOfUlt = 0;
    // The slash line drawn from the throw point to the flying blade, fading out.
    engine::Handle<engine::LineRenderer> TraceKnife;
    // Steps the slash line keeps following the blade (30 at a throw). Units: physics steps.
    int timeSlach = 0;

    // Push strength of the impact effect for the knife's blows. Units: force.
    static inline const Tuned<float> kImpactPush{"weapons", "Knife", "impactPush", 1006.0f};
    // Reach of the impact effect's push. Units: world units.
    static inline const Tuned<float> kImpactRadius{"weapons", "Knife", "impactRadius", 1.2f};
    // Cooldown after the first and second throws. Units: physics steps.
    static inline const Tuned<int> kQuickCooldown{"weapons", "Knife", "quickCooldown", 20};
    // Cooldown after every third throw. Units: physics steps.
    static inline const Tuned<int> kLongCooldown{"weapons", "Knife", "longCooldown", 250};
    // Throws before the long wait. Units: throws.
    static inline const Tuned<int> kThrowsPerRound{"weapons", "Knife", "throwsPerRound", 3};
    // Steps the slash line follows the blade. Units: physics steps.
    static inline const Tuned<int> kSlashSteps{"weapons", "Knife", "slashSteps", 30};
    // Impulse of the thrown blade along the last aim. Units: impulse.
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
