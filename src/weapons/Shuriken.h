#pragma once

#include <memory>

#include "weapons/RangedWeapon.h"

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

    static constexpr int kStarsBeforeFinale = 3;
    static constexpr int kThrowCooldown = 50;
    static constexpr int kFinaleCooldown = 125;
    static constexpr int kFinaleSteps = 120;
    static constexpr float kFinaleArmBoost = 20.0f;

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    void Counters() override;
    void Release() override;
    void TakeRegistryEffects() override;

private:
    void ThrowStar();
    void StartFinale();
    void EndFinale();
    void SetOwnShape(bool on) const;
};

}  // namespace Tumblekin
