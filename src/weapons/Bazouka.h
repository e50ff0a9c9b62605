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

    // The hinge of Hand1 that holds the bazooka; its limits are switched off at start.
    engine::Handle<engine::HingeJoint2D> mainHing;
    // The muzzle flash shown when the big shot leaves.
    engine::Handle<engine::GameObject> SuperShootParticle;
    // Recoil of the last big shot: 20 pushes the shooter back, 35 (aimed steeply down) a rocket jump.
    int PowerRecul = kPushBack;

    // PowerRecul of a big shot fired level or up: a push back on the shooter.
    static inline const Tuned<int> kPushBack{"weapons", "Bazouka", "pushBack", 20};
    // PowerRecul of a big shot fired steeply down (last aim y below -0.7): a rocket jump.
    static inline const Tuned<int> kRocketJump{"weapons", "Bazouka", "rocketJump", 35};
    // Size factor on every plain bullet at start.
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
