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

    // The ink blob the brush flicks.
    engine::Handle<engine::GameObject> Encre;
    // The ready indicator sprite (white after a release).
    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    // Strength of the arm force (in place of maniment), times the step length. Units: force per second.
    float speed = 600.0f;
    // Set to 30 at a release and counted down; nothing on the brush reads it (kept from the yoyo). Units: steps.
    int yoyoPower = 0;

    // Impulse of the ink blob along the last aim. Units: impulse.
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
