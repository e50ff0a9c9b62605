#pragma once

#include "weapons/RangedWeapon.h"

namespace Tumblekin {

// The ice-cream cone drops a cone that raises a growing ice-cream mountain where it lands.
class IceCream : public RangedWeapon {
public:
    const char* TypeName() const override { return "IceCream"; }

    engine::Handle<engine::GameObject> Montagne;  // the falling cone

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return 150; }
    void PerformSpecial() override;
    void TakeRegistryEffects() override;
    engine::Color ReadyColour() const override;
};

}  // namespace Tumblekin
