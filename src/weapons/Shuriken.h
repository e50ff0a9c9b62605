#pragma once

#include <memory>

#include "weapons/RangedWeapon.h"
#include "state/Tuned.h"
#include "weapons/GhostMode.h"

namespace engine {
class Collider2D;
}

namespace Tumblekin {

// The shuriken: three releases throw the star; the fourth is the finale, an invisible fire dash
// of the whole fighter, after which the count starts again.
class Shuriken : public RangedWeapon {
public:
    const char* TypeName() const override { return "Shuriken"; }

    // Misleading name ("mountain"): the thrown star.
    engine::Handle<engine::GameObject> Montagne;  // the star
    // The fighter's object (the weapon's parent), whose sprites vanish during the finale.
    engine::Handle<engine::GameObject> PlayerParent;
    // Stars thrown since the last finale; the release after the third is the finale. Units: stars.
    int NumberShuriken = 0;
    // Steps left in the finale's invisible fire dash (120 when it starts). Units: physics steps.
    int FireCooldown = 0;
    // The indicator shown when the next release is the finale.
    engine::Handle<engine::GameObject> FireCooldownIndic;
    // The fire shown on the weapon during the finale.
    engine::Handle<engine::GameObject> fire;
    // The sound of the finale.
    std::shared_ptr<engine::AudioClip> PowerAbilityUltime;

    // Stars thrown before the finale. Units: stars.
    static inline const Tuned<int> kStarsBeforeFinale{"weapons", "Shuriken", "starsBeforeFinale", 3};
    // Cooldown after a star. Units: physics steps.
    static inline const Tuned<int> kThrowCooldown{"weapons", "Shuriken", "throwCooldown", 50};
    // Cooldown after the finale. Units: physics steps.
    static inline const Tuned<int> kFinaleCooldown{"weapons", "Shuriken", "finaleCooldown", 125};
    // Length of the finale's fire dash (FireCooldown). Units: physics steps.
    static inline const Tuned<int> kFinaleSteps{"weapons", "Shuriken", "finaleSteps", 120};
    // Factor on maniment during the finale.
    static inline const Tuned<float> kFinaleArmBoost{"weapons", "Shuriken", "finaleArmBoost", 20.0f};

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    void Counters() override;
    void Release() override;
    void TakeRegistryEffects() override;

private:
    GhostMode ghost_;
    void ThrowStar();
    void StartFinale();
    void EndFinale();
    void SetOwnShape(bool on) const;
};

}  // namespace Tumblekin
