#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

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

    static inline const Tuned<int> kCooldown{"weapons", "Lancier", "cooldown", 200};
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
