#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The iron fist: before each use it is dealt one of three powers, shown on its gem: red a flame
// thrower, green a rocket flight, purple a laser.
class IronHand : public WeaponBase {
public:
    const char* TypeName() const override { return "IronHand"; }

    static constexpr int kFlameThrower = 0;
    static constexpr int kFlight = 1;
    static constexpr int kLaser = 2;
    static constexpr int kPowerCount = 3;
    static inline const Tuned<int> kCooldown{"weapons", "IronHand", "cooldown", 140};
    static inline const Tuned<int> kFlightCooldown{"weapons", "IronHand", "flightCooldown", 100};
    static inline const Tuned<int> kPuffEvery{"weapons", "IronHand", "puffEvery", 15};
    static inline const Tuned<int> kLastPuffAt{"weapons", "IronHand", "lastPuffAt", 30};
    static inline const Tuned<int> kFlameFreeAt{"weapons", "IronHand", "flameFreeAt", 125};
    static inline const Tuned<int> kFlightEndsAt{"weapons", "IronHand", "flightEndsAt", 20};
    static inline const Tuned<float> kLiftPerAim{"weapons", "IronHand", "liftPerAim", -405.0f};

    int StatePower = 0;
    engine::Handle<engine::Rigidbody2D> Corps;
    engine::Handle<engine::SpriteRenderer> Indic;
    engine::Handle<engine::GameObject> Flamme;
    engine::Handle<engine::GameObject> FlammeEffect;
    engine::Handle<engine::GameObject> Propulsion;
    engine::Handle<engine::GameObject> Laser;
    bool flametrow = false;
    bool Flight = false;
    std::shared_ptr<engine::AudioClip> PowerAbilityFire;
    std::shared_ptr<engine::AudioClip> PowerAbilityFly;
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
