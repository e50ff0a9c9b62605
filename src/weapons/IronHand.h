#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The iron fist: before each use it is dealt one of three powers, shown on its gem: red a flame
// thrower, green a rocket flight, purple a laser.
class IronHand : public WeaponBase {
public:
    const char* TypeName() const override { return "IronHand"; }

    // Power 0: the flame thrower.
    static constexpr int kFlameThrower = 0;
    // Power 1: the rocket flight.
    static constexpr int kFlight = 1;
    // Power 2: the laser.
    static constexpr int kLaser = 2;
    // How many powers there are to draw from.
    static constexpr int kPowerCount = 3;
    // Steps after a power before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "IronHand", "cooldown", 140};
    // Cooldown set by the flight in place of kCooldown. Units: physics steps.
    static inline const Tuned<int> kFlightCooldown{"weapons", "IronHand", "flightCooldown", 100};
    // The flame thrower puffs at every Cooldown that is a multiple of this. Units: physics steps.
    static inline const Tuned<int> kPuffEvery{"weapons", "IronHand", "puffEvery", 15};
    // The last puff, at this Cooldown; the flame goes out there.
    static inline const Tuned<int> kLastPuffAt{"weapons", "IronHand", "lastPuffAt", 30};
    // The hand's rotation is free again at this Cooldown.
    static inline const Tuned<int> kFlameFreeAt{"weapons", "IronHand", "flameFreeAt", 125};
    // The flight ends at this Cooldown.
    static inline const Tuned<int> kFlightEndsAt{"weapons", "IronHand", "flightEndsAt", 20};
    // Lift on the torso per unit of last aim y (negative: aiming down lifts). Units: force.
    static inline const Tuned<float> kLiftPerAim{"weapons", "IronHand", "liftPerAim", -405.0f};

    // The power the next release uses: 0 flame thrower, 1 flight, 2 laser; drawn again after use.
    int StatePower = 0;
    // The fighter's lower torso (Torso2), which the flight lifts.
    engine::Handle<engine::Rigidbody2D> Corps;
    // The gem that shows the drawn power (alpha 0.9 while ready, white half-seen after use).
    engine::Handle<engine::SpriteRenderer> Indic;
    // The flame thrower's flame, placed at the hand.
    engine::Handle<engine::GameObject> Flamme;
    // The puff of fire thrown every 15 steps while the flame thrower runs.
    engine::Handle<engine::GameObject> FlammeEffect;
    // The rocket flame shown during the flight (here an object, not the swords' charge level).
    engine::Handle<engine::GameObject> Propulsion;
    // The laser shot along the last aim.
    engine::Handle<engine::GameObject> Laser;
    // The flame thrower is running (puffs until Cooldown 30).
    bool flametrow = false;
    // The flight is running (lifts until Cooldown 20).
    bool Flight = false;
    // The sound of the flame thrower.
    std::shared_ptr<engine::AudioClip> PowerAbilityFire;
    // The sound of the flight.
    std::shared_ptr<engine::AudioClip> PowerAbilityFly;
    // The sound of the laser.
    std::shared_ptr<engine::AudioClip> PowerAbilityLaser;

    static engine::Color PowerColour(int power);

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void PerformSpecial() override;
    void TimedEffects() override;
    void ShowReady() override;

private:
    void DrawPower();
    void PlaceTurned(engine::GameObject* object);
    void FlameStep();
    void FlightStep();
};

}  // namespace Tumblekin
