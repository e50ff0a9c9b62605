#pragma once

#include <string>

#include "weapons/WeaponBase.h"

namespace Tumblekin {

// A weapon whose own special is not in the game yet: it runs the standard cycle, swings along the
// aim and, as its special, lunges along the last aim. `weaponClass` names the weapon it stands for.
class WeaponStandIn : public WeaponBase {
public:
    const char* TypeName() const override { return "WeaponStandIn"; }

    std::string weaponClass;
    float dash = 12.0f;
    int specialCooldown = 200;
    bool gated = false;

    void Start() override;

protected:
    bool Gated() const override { return gated; }
    int SpecialCooldown() const override { return specialCooldown; }
    void PerformSpecial() override;
};

}  // namespace Tumblekin
