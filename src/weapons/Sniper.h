#pragma once

#include "weapons/AutoFireWeapon.h"

namespace Tumblekin {

// The sniper rifle: plain shots every 55 steps, and a fast big shot fired backwards out of the
// turned round bullet, which sends the rifle along the last aim.
class Sniper : public AutoFireWeapon {
public:
    const char* TypeName() const override { return "Sniper"; }

    void Start() override;

protected:
    int SpecialCooldown() const override { return 220; }
    int FireInterval() const override { return 55; }
    void AfterAutoShot(engine::GameObject& bullet) override;
    void TakeRegistryEffects() override;
    void Release() override;
    void ShowReady() override;
};

}  // namespace Tumblekin
