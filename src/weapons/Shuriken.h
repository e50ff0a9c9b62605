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

    engine::Handle<engine::GameObject> Montagne;  // the star
    engine::Handle<engine::GameObject> PlayerParent;
    int NumberShuriken = 0;
    int FireCooldown = 0;
    engine::Handle<engine::GameObject> FireCooldownIndic;
    engine::Handle<engine::GameObject> fire;
    std::shared_ptr<engine::AudioClip> PowerAbilityUltime;

    static inline const Tuned<int> kStarsBeforeFinale{"weapons", "Shuriken", "starsBeforeFinale", 3};
    static inline const Tuned<int> kThrowCooldown{"weapons", "Shuriken", "throwCooldown", 50};
    static inline const Tuned<int> kFinaleCooldown{"weapons", "Shuriken", "finaleCooldown", 125};
    static inline const Tuned<int> kFinaleSteps{"weapons", "Shuriken", "finaleSteps", 120};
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
