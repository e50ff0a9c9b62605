#pragma once

#include "weapons/WeaponBase.h"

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

    static constexpr float kImpactPush = 1060.0f;
    static constexpr float kImpactRadius = 1.1f;
    static constexpr int kCooldown = 239;
    static constexpr int kUltSteps = 150;
    static constexpr int kDashAbove = 121;  // dashing while the counter was above this
    static constexpr int kLaunchAt = 119;
    static constexpr int kBackAt = 80;
    static constexpr float kLaunchImpulse = 25.0f;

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
