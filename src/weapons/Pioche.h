#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The pickaxe: whenever it is ready again it is dealt one of three tools, shown by the logo over
// it: dynamite thrown along the aim, a rock wall, or a piston that shoves.
class Pioche : public WeaponBase {
public:
    const char* TypeName() const override { return "Pioche"; }

    // Tool 0: the dynamite.
    static constexpr int kDynamite = 0;
    // Tool 1: the rock wall.
    static constexpr int kRock = 1;
    // Tool 2: the piston.
    static constexpr int kPiston = 2;
    // How many tools there are to draw from.
    static constexpr int kPowerCount = 3;
    // Steps after a tool before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Pioche", "cooldown", 150};

    // The tool the next release uses: 0 dynamite, 1 rock, 2 piston; drawn each time Cooldown reaches 0.
    int StatePower = 0;
    // The logo backdrop shown with the drawn tool's logo while the pickaxe is ready; hidden at a release.
    engine::Handle<engine::GameObject> Logo;
    // The dynamite's logo.
    engine::Handle<engine::GameObject> TntLogo;
    // The rock's logo.
    engine::Handle<engine::GameObject> RockLogo;
    // The piston's logo.
    engine::Handle<engine::GameObject> PistonLogo;
    // The dynamite thrown along the last aim.
    engine::Handle<engine::GameObject> Tnt;
    // The rock wall placed in front of the pickaxe.
    engine::Handle<engine::GameObject> Rock;
    // The piston placed in front of the pickaxe, turned to shove.
    engine::Handle<engine::GameObject> Piston;

    void Start() override;
    // The logo of a power (null for none).
    engine::GameObject* LogoOf(int power) const;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override;
    void PerformSpecial() override;
    void ShowReady() override;
    void TakeRegistryEffects() override;

private:
    void DrawPower();
    void ShowLogos();
    void PlaceInFront(engine::GameObject& piece);
};

}  // namespace Tumblekin
