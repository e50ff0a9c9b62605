#pragma once

#include "weapons/AutoFireWeapon.h"
#include "state/Tuned.h"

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

    static inline const Tuned<int> kPushBack{"weapons", "Bazouka", "pushBack", 20};
    static inline const Tuned<int> kRocketJump{"weapons", "Bazouka", "rocketJump", 35};
    static inline const Tuned<float> kBulletScale{"weapons", "Bazouka", "bulletScale", 1.3f};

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
