#pragma once

#include "engine/core/Math.h"
#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace engine {
class LineRenderer;
}

namespace Tumblekin {

class Jambe;

// The charge sword: instead of a cooldown it fills a charge bar over real time and spends a full
// bar on a power hit, a thrust of the blade along the last aim with the jet lit.
class Sword : public WeaponBase {
public:
    const char* TypeName() const override { return "Sword"; }

    // The held aim of a power hit: twice the raw stick aim, zero while no hit runs; the legs follow it too.
    engine::Vec2 Powerhit;
    // Move speed of the duel sword's own body outside a power hit; unused by the sword and hammer. Units: units/s.
    float speed = 10.0f;
    // Speed of the blade during a power hit (the hammer: its spin force). Units: units/s per unit of Powerhit.
    float speed2 = 40.0f;
    // The blade's body that the power hit drives; the weapon's own body when the scene names none.
    engine::Handle<engine::Rigidbody2D> rbSword;
    // The charge bar's level: 0 empty down to -3.4 full (more negative is fuller). Units: bar length.
    float Propulsion = 0.0f;
    // Steps left in the power hit (100 when it starts); while 30 or more the aim is held. Units: physics steps.
    int RecupHit = 0;
    // The bar was spent by a power hit and is refilling; cleared when it is full again.
    bool zeroAtteintGaz = false;
    // The jet flame shown behind the blade during a power hit.
    engine::Handle<engine::GameObject> Gaz;
    // The charge bar line on the weapon; its second point sits at (0, Propulsion).
    engine::Handle<engine::LineRenderer> chargeBar;
    // The charge bar's start colour, remembered at start so the bar gets it back when full again.
    engine::Color Base;

    // The bar: a charge step every 0.4 s of real time from 0.7 s after start, down to the floor.
    static inline const Tuned<float> kFirstChargeSeconds{"weapons", "Sword", "firstChargeSeconds", 0.7f};
    // Time between charge steps. Units: real seconds.
    static inline const Tuned<float> kChargeRepeatSeconds{"weapons", "Sword", "chargeRepeatSeconds", 0.4f};
    // Propulsion of a full bar (the floor of the charge). Units: bar length.
    static inline const Tuned<float> kFullBar{"weapons", "Sword", "fullBar", -3.4f};
    // How much each charge step fills the bar. Units: bar length.
    static inline const Tuned<float> kChargePerStep{"weapons", "Sword", "chargePerStep", 0.35f};
    // How much each step of a power hit spends. Units: bar length.
    static inline const Tuned<float> kSpendPerStep{"weapons", "Sword", "spendPerStep", 0.07f};
    // RecupHit at the start of a power hit. Units: physics steps.
    static inline const Tuned<int> kPowerHitSteps{"weapons", "Sword", "powerHitSteps", 100};
    // The aim is held while RecupHit is at least this. Units: physics steps.
    static inline const Tuned<int> kAimHeldFrom{"weapons", "Sword", "aimHeldFrom", 30};

    void Start() override;
    void FixedUpdate() override;

    // One charge step of the bar (the real-time repeat calls it).
    void ChargeStep();
    bool BarFull() const { return Propulsion <= kFullBar; }

protected:
    virtual float ChargePerStep() const { return kChargePerStep; }
    virtual float ReleaseThreshold() const { return kFullBar; }
    // While the bar refills after a spent hit, the legs stop following the blade.
    virtual bool ClearsPowerhitWhileRefilling() const { return Propulsion > -3.1f; }
    virtual engine::Vec2 RawAim();
    virtual void ArmForceOutsideHit(engine::Vec2 aim);
    virtual void DriveDuringHit();
    virtual void StartPowerHit();
    void UpdateBar();
    void SetBarColour(engine::Color colour);
    void SteerLegs();
    void RunChargeCycle();
    void ScheduleCharge(float delaySeconds);

    engine::Handle<Jambe> thigh1_;
    engine::Handle<Jambe> thigh2_;
};

}  // namespace Tumblekin
