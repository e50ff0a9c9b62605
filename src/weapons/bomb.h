#pragma once

#include "weapons/RangedWeapon.h"

namespace engine {
class SpriteRenderer;
}

namespace Tumblekin {

// The bomb thrower: throws a spinning bomb from its pool along the last aim.
class bomb : public RangedWeapon {
public:
    const char* TypeName() const override { return "bomb"; }

    EffectObjects::Pool SuperBullet;  // the bombs
    // Throw strength: impulse of last aim × Speed on the bomb, and a spin of Speed × 2. Units: impulse.
    float Speed = 15.0f;
    // Strength of the thrower's kick along the last aim when it throws. Units: units/s.
    float speed = 10.0f;
    engine::Handle<engine::SpriteRenderer> indicator;  // its own sprite unless the scene names one

    void Start() override;

protected:
    int SpecialCooldown() const override { return 90; }
    ArmForce ArmForceTiming() const override { return ArmForce::After; }
    void Counters() override;
    void Release() override;
    void TakeRegistryEffects() override;
    void ShowReady() override;
};

}  // namespace Tumblekin
