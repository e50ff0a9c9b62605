#pragma once

#include "weapons/WeaponBase.h"

namespace Tumblekin {

// The electric spear, held in both hands: its special throws an electric sphere along the last aim.
class Lancier : public WeaponBase {
public:
    const char* TypeName() const override { return "Lancier"; }

    engine::Handle<engine::GameObject> Montagne;  // the electric sphere
    engine::Handle<engine::Rigidbody2D> Bras;
    engine::Handle<engine::Rigidbody2D> AutreBras;
    engine::Handle<engine::Rigidbody2D> Corps;
    float ReculLance = 60.0f;

    static constexpr int kCooldown = 200;
    static constexpr float kThrowImpulse = 25.0f;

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
