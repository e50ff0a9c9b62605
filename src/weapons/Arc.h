#pragma once

#include "weapons/RangedWeapon.h"
#include "state/Tuned.h"
#include "weapons/GhostMode.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Tumblekin {

// The bow: while the player aims it draws and shoots an arrow every 50 steps; its special, on its
// own cooldown `CooldownUlt`, is a ghost dash of the whole fighter along the last aim.
class Arc : public RangedWeapon {
public:
    const char* TypeName() const override { return "Arc"; }

    EffectObjects::Pool SuperBullet;  // the arrows
    // The fighter's object (the bow's parent), whose sprites go ghostly during the dash.
    engine::Handle<engine::GameObject> PlayerParent;
    // Misleading name ("forearm"): the fighter's Arm2, pulled back while the bow is drawn.
    engine::Handle<engine::Rigidbody2D> AvantBras;
    // The drawing forearm, the fighter's Hand2 ("bras": arm); the string's middle follows it.
    engine::Handle<engine::Rigidbody2D> Bras;
    // The fighter's upper torso (Torso1), which the ghost dash pushes along the last aim.
    engine::Handle<engine::Rigidbody2D> Corps;
    // The arrow's launch impulse in its own frame; y is set from Speed before each shot. Units: impulse.
    engine::Vec2 BulletSpeed;
    // Launch strength of an arrow, written into BulletSpeed.y (then ×1.23). Units: impulse (mass × units/s).
    float Speed = 20.0f;
    // Strength of the ghost dash: impulse of last aim × dash on the torso. Units: impulse (mass × units/s).
    float dash = 30.0f;
    // Steps since the last arrow; while aiming, the draw sound at 35 and an arrow at 50. Units: physics steps.
    int CoolDownShoot = 0;
    // Steps until the ghost dash may be armed again (200 after one). Units: physics steps (0.02 s).
    int CooldownUlt = 0;
    engine::Handle<engine::LineRenderer> fil;  // the bow string
    // Upper end of the bow string (points 0 and 1 of the string line at rest).
    engine::Handle<engine::Transform> AttachFil1;
    // Lower end of the bow string (point 2 of the string line).
    engine::Handle<engine::Transform> AttachFil2;

    // Steps from one ghost dash until the next may be armed. Units: physics steps.
    static inline const Tuned<int> kUltCooldown{"weapons", "Arc", "ultCooldown", 200};
    // The ghost dash ends when CooldownUlt comes down to this (60 steps after the release).
    static inline const Tuned<int> kGhostEndsAt{"weapons", "Arc", "ghostEndsAt", 140};
    // Steps of drawing after which the draw sound plays. Units: physics steps.
    static inline const Tuned<int> kDrawSoundAt{"weapons", "Arc", "drawSoundAt", 35};
    // Steps of drawing before an arrow leaves. Units: physics steps.
    static inline const Tuned<int> kShotInterval{"weapons", "Arc", "shotInterval", 50};
    // Cooldown set by each arrow: the bow holds no draw pose for that long. Units: physics steps.
    static inline const Tuned<int> kShotSpacing{"weapons", "Arc", "shotSpacing", 30};
    // Extra factor on an arrow's launch impulse.
    static inline const Tuned<float> kArrowBoost{"weapons", "Arc", "arrowBoost", 1.23f};

    void Start() override;
    void LateUpdate() override;

protected:
    bool Gated() const override { return true; }
    ArmForce ArmForceTiming() const override { return ArmForce::After; }
    void Counters() override;
    bool TriggerOpen() const override { return CooldownUlt < 0; }
    void Release() override;
    void AfterTrigger(engine::Vec2 aim) override;
    void TakeRegistryEffects() override;
    engine::Color ReadyColour() const override;

private:
    GhostMode ghost_;
    void DrawPose(engine::Vec2 aim) const;
    void Shoot();
    bool Drawing() const;
};

}  // namespace Tumblekin
