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

    engine::Vec2 Powerhit;
    float speed = 10.0f;
    float speed2 = 40.0f;
    engine::Handle<engine::Rigidbody2D> rbSword;
    float Propulsion = 0.0f;
    int RecupHit = 0;
    bool zeroAtteintGaz = false;
    engine::Handle<engine::GameObject> Gaz;
    engine::Handle<engine::LineRenderer> chargeBar;
    engine::Color Base;

    // The bar: a charge step every 0.4 s of real time from 0.7 s after start, down to the floor.
    static inline const Tuned<float> kFirstChargeSeconds{"weapons", "Sword", "firstChargeSeconds", 0.7f};
    static inline const Tuned<float> kChargeRepeatSeconds{"weapons", "Sword", "chargeRepeatSeconds", 0.4f};
    static inline const Tuned<float> kFullBar{"weapons", "Sword", "fullBar", -3.4f};
    static inline const Tuned<float> kChargePerStep{"weapons", "Sword", "chargePerStep", 0.35f};
    static inline const Tuned<float> kSpendPerStep{"weapons", "Sword", "spendPerStep", 0.07f};
    static inline const Tuned<int> kPowerHitSteps{"weapons", "Sword", "powerHitSteps", 100};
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
