#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The guitar: before each use it is dealt one of three songs, shown by the colour of its symbol:
// red a power chord laser, green a rising breath, purple a note that stalls whoever it meets.
class Guitarre : public WeaponBase {
public:
    const char* TypeName() const override { return "Guitarre"; }

    // Song 0: the power-chord laser.
    static constexpr int kAttack = 0;
    // Song 1: the rising breath.
    static constexpr int kRise = 1;
    // Song 2: the stalling note.
    static constexpr int kStagnate = 2;
    // How many songs there are to draw from.
    static constexpr int kPowerCount = 3;
    // Steps after a song before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Guitarre", "cooldown", 150};
    // The breath and the laser follow the guitar while Cooldown is above this.
    static inline const Tuned<int> kFollowAbove{"weapons", "Guitarre", "followAbove", 60};
    // Steps the guitar's rotation stays frozen while the laser plays. Units: physics steps.
    static inline const Tuned<int> kLaserSteps{"weapons", "Guitarre", "laserSteps", 80};

    // The song the next release plays: 0 laser, 1 rising breath, 2 stalling note; drawn again after use.
    int StatePower = 0;
    // The rising breath placed at the guitar by song 1 ("souffle": breath).
    engine::Handle<engine::GameObject> UpSouffle;
    // The stalling note placed at the guitar by song 2.
    engine::Handle<engine::GameObject> RandomAttackNote;
    // The power-chord laser of song 0, kept at the guitar while Cooldown is above 60.
    engine::Handle<engine::GameObject> Laser;
    // Steps the guitar's rotation stays frozen while the laser plays (80). Units: physics steps.
    int CountLaserBlock = 0;
    // The sound of the laser.
    std::shared_ptr<engine::AudioClip> PowerAbilityATTACK;
    // The sound of the rising breath ("monte": rises).
    std::shared_ptr<engine::AudioClip> PowerAbilityMONTE;
    // The sound of the stalling note ("stagne": stalls).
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
