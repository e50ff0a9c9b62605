#pragma once

#include "weapons/AutoFireWeapon.h"

namespace engine {
class HingeJoint2D;
}

namespace Tumblekin {

// The bazooka: plain shots every 60 steps with a small kick, and a big shot (the banana) whose
// recoil pushes the shooter back, or lifts it when fired steeply down (a rocket jump).
class Bazouka : public AutoFireWeapon {
public:
    const char* TypeName() const override { return "Bazouka"; }

    engine::Handle<engine::HingeJoint2D> mainHing;
    engine::Handle<engine::GameObject> SuperShootParticle;
    int PowerRecul = kPushBack;

    static constexpr int kPushBack = 20;
    static constexpr int kRocketJump = 35;
    static constexpr float kBulletScale = 1.3f;

    void Start() override;

protected:
    int SpecialCooldown() const override { return 220; }
    int FireInterval() const override { return 60; }
    float AutoShotSpeed() const override { return -SpeedBull; }
    void AfterAutoShot(engine::GameObject& bullet) override;
    void TakeRegistryEffects() override;
    void Release() override;
    void TimedEffects() override;
    void ShowReady() override;
};

}  // namespace Tumblekin
