#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The electric spear, held in both hands: its special throws an electric sphere along the last aim.
class Lancier : public WeaponBase {
public:
    const char* TypeName() const override { return "Lancier"; }

    // Misleading name ("mountain"): the thrown electric sphere.
    engine::Handle<engine::GameObject> Montagne;  // the electric sphere
    // The front hand, the fighter's Hand1, which the arm force drives.
    engine::Handle<engine::Rigidbody2D> Bras;
    // The back hand, the fighter's Hand2, pulled the other way (the two-handed grip).
    engine::Handle<engine::Rigidbody2D> AutreBras;
    // The fighter's lower torso (Torso2), taken at start; nothing on the spear pushes it yet.
    engine::Handle<engine::Rigidbody2D> Corps;
    // Strength of the pull on the back hand: previous aim × -ReculLance × step length. Units: force per second.
    float ReculLance = 60.0f;

    // Steps after a throw before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Lancier", "cooldown", 200};
    // Impulse of the sphere along the last aim. Units: impulse.
    static inline const Tuned<float> kThrowImpulse{"weapons", "Lancier", "throwImpulse", 25.0f};

    void Start() override;

protected:
    bool Gated() const override { return true; }
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    engine::Rigidbody2D* DrivenBody() const override { return Bras.Get(); }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override;
    void PerformSpecial() override;
    void TakeRegistryEffects() override;

private:
    void GripWithBothHands(Player& fighter);
};

}  // namespace Tumblekin
