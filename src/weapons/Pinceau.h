#pragma once

#include "weapons/RangedWeapon.h"
#include "state/Tuned.h"

namespace engine {
class SpriteRenderer;
}

namespace Tumblekin {

// The paint brush flicks an ink blob along the last aim; the blob (`Encre`) ties, hardens or
// falls on its own.
class Pinceau : public RangedWeapon {
public:
    const char* TypeName() const override { return "Pinceau"; }

    engine::Handle<engine::GameObject> Encre;
    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    float speed = 600.0f;
    int yoyoPower = 0;

    static inline const Tuned<float> kInkImpulse{"weapons", "Pinceau", "inkImpulse", 140.0f};

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    bool FrozenAim() const override { return true; }
    int SpecialCooldown() const override { return 225; }
    float ArmStrength() const override { return speed; }
    void ExtraCounters() override { yoyoPower -= 1; }
    void Release() override;
    void ShowReady() override;
};

}  // namespace Tumblekin
