#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace engine {
class HingeJoint2D;
}

namespace Tumblekin {

// The rocket gloves, one on each hand: the special dashes both gloves along the aim on their jets
// for 29 steps, then launches both fists as projectiles; the gloves come back 39 steps later.
class Gauntlet : public WeaponBase {
public:
    const char* TypeName() const override { return "Gauntlet"; }

    engine::Handle<engine::GameObject> PunchJet1;
    engine::Handle<engine::GameObject> PunchJet2;
    engine::Handle<engine::Rigidbody2D> AutreMain;
    engine::Handle<engine::HingeJoint2D> BoomGrab;
    engine::Handle<engine::HingeJoint2D> otherGlove;
    engine::Handle<PlayerDirection> Directionplayer;
    engine::Handle<engine::Rigidbody2D> AutreGloves;
    engine::Handle<engine::SpriteRenderer> imageGant;
    engine::Handle<engine::SpriteRenderer> autreImageGant;
    engine::Handle<engine::GameObject> Propulse1;
    engine::Handle<engine::GameObject> Propulse2;
    float speed = 600.0f;
    float speedMain = 300.0f;
    int UltTime = 0;

    static inline const Tuned<float> kImpactPush{"weapons", "Gauntlet", "impactPush", 1060.0f};
    static inline const Tuned<float> kImpactRadius{"weapons", "Gauntlet", "impactRadius", 1.1f};
    static inline const Tuned<int> kCooldown{"weapons", "Gauntlet", "cooldown", 239};
    static inline const Tuned<int> kUltSteps{"weapons", "Gauntlet", "ultSteps", 150};
    static inline const Tuned<int> kDashAbove{"weapons", "Gauntlet", "dashAbove", 121};  // dashing while the counter was above this
    static inline const Tuned<int> kLaunchAt{"weapons", "Gauntlet", "launchAt", 119};
    static inline const Tuned<int> kBackAt{"weapons", "Gauntlet", "backAt", 80};
    static inline const Tuned<float> kLaunchImpulse{"weapons", "Gauntlet", "launchImpulse", 25.0f};

    void Start() override;
    void FixedUpdate() override;
    void GloveStep();

protected:
    bool Gated() const override { return true; }
    ArmForce ArmForceTiming() const override { return ArmForce::None; }
    int SpecialCooldown() const override { return kCooldown; }
    void PerformSpecial() override;
    void ShowReady() override {}
    void TakeRegistryEffects() override;

private:
    void RunUlt();
    void LaunchFists();
    void ShowGloves(bool shown);
    void PaintGloves(engine::Color colour);
    engine::GameObject* OtherGloveObject() const;
};

}  // namespace Tumblekin
