#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The pickaxe: whenever it is ready again it is dealt one of three tools, shown by the logo over
// it: dynamite thrown along the aim, a rock wall, or a piston that shoves.
class Pioche : public WeaponBase {
public:
    const char* TypeName() const override { return "Pioche"; }

    static constexpr int kDynamite = 0;
    static constexpr int kRock = 1;
    static constexpr int kPiston = 2;
    static constexpr int kPowerCount = 3;
    static inline const Tuned<int> kCooldown{"weapons", "Pioche", "cooldown", 150};

    int StatePower = 0;
    engine::Handle<engine::GameObject> Logo;
    engine::Handle<engine::GameObject> TntLogo;
    engine::Handle<engine::GameObject> RockLogo;
    engine::Handle<engine::GameObject> PistonLogo;
    engine::Handle<engine::GameObject> Tnt;
    engine::Handle<engine::GameObject> Rock;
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
