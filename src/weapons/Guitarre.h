#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The guitar: before each use it is dealt one of three songs, shown by the colour of its symbol:
// red a power chord laser, green a rising breath, purple a note that stalls whoever it meets.
class Guitarre : public WeaponBase {
public:
    const char* TypeName() const override { return "Guitarre"; }

    static constexpr int kAttack = 0;
    static constexpr int kRise = 1;
    static constexpr int kStagnate = 2;
    static constexpr int kPowerCount = 3;
    static inline const Tuned<int> kCooldown{"weapons", "Guitarre", "cooldown", 150};
    static inline const Tuned<int> kFollowAbove{"weapons", "Guitarre", "followAbove", 60};
    static inline const Tuned<int> kLaserSteps{"weapons", "Guitarre", "laserSteps", 80};

    int StatePower = 0;
    engine::Handle<engine::GameObject> UpSouffle;
    engine::Handle<engine::GameObject> RandomAttackNote;
    engine::Handle<engine::GameObject> Laser;
    int CountLaserBlock = 0;
    std::shared_ptr<engine::AudioClip> PowerAbilityATTACK;
    std::shared_ptr<engine::AudioClip> PowerAbilityMONTE;
    std::shared_ptr<engine::AudioClip> PowerAbilitySTAGNE;

    static engine::Color PowerColour(int power);

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override;
    void PerformSpecial() override;
    void TimedEffects() override;
    engine::Color ReadyColour() const override { return PowerColour(StatePower); }
    void TakeRegistryEffects() override;

private:
    void DrawPower();
    void AimLaser();
};

}  // namespace Tumblekin
