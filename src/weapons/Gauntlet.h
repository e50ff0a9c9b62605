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

    // The fist launched from this glove.
    engine::Handle<engine::GameObject> PunchJet1;
    // The fist launched from the other glove.
    engine::Handle<engine::GameObject> PunchJet2;
    // The other hand, Hand2, moved with the previous aim while the fighter is near the ground (ColTime > 0).
    engine::Handle<engine::Rigidbody2D> AutreMain;
    // The hinge of this glove to its hand, enabled at start.
    engine::Handle<engine::HingeJoint2D> BoomGrab;
    // The hinge of the other glove, jointed to Hand2 at start.
    engine::Handle<engine::HingeJoint2D> otherGlove;
    // The wielder's steering (the gloves' name for DirPlayer), always taken.
    engine::Handle<PlayerDirection> Directionplayer;
    // The other glove's body, carried along with this one during the dash.
    engine::Handle<engine::Rigidbody2D> AutreGloves;
    // This glove's picture, black after a release and white when ready.
    engine::Handle<engine::SpriteRenderer> imageGant;
    // The other glove's picture, painted like imageGant.
    engine::Handle<engine::SpriteRenderer> autreImageGant;
    // The jet flame of this glove, shown during the dash.
    engine::Handle<engine::GameObject> Propulse1;
    // The jet flame of the other glove.
    engine::Handle<engine::GameObject> Propulse2;
    // Speed of the dash along the last aim (this glove: speed / 1.2). Units: units/s.
    float speed = 600.0f;
    // Speed of the other hand while it follows the aim (divided by 1.7). Units: units/s.
    float speedMain = 300.0f;
    // Steps left in the special: dash down to 122, fists at 119, gloves back at 80. Units: physics steps.
    int UltTime = 0;

    // Push strength of the impact effect for the gloves' blows. Units: force.
    static inline const Tuned<float> kImpactPush{"weapons", "Gauntlet", "impactPush", 1060.0f};
    // Reach of the impact effect's push. Units: world units.
    static inline const Tuned<float> kImpactRadius{"weapons", "Gauntlet", "impactRadius", 1.1f};
    // Steps after the special before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Gauntlet", "cooldown", 239};
    // UltTime at the release: the length of the whole special. Units: physics steps.
    static inline const Tuned<int> kUltSteps{"weapons", "Gauntlet", "ultSteps", 150};
    static inline const Tuned<int> kDashAbove{"weapons", "Gauntlet", "dashAbove", 121};  // dashing while the counter was above this
    // At this UltTime both fists are launched and the gloves vanish.
    static inline const Tuned<int> kLaunchAt{"weapons", "Gauntlet", "launchAt", 119};
    // At this UltTime the gloves are back.
    static inline const Tuned<int> kBackAt{"weapons", "Gauntlet", "backAt", 80};
    // Impulse of each launched fist along the last aim. Units: impulse.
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
