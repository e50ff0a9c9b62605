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
    engine::Handle<engine::GameObject> PlayerParent;
    engine::Handle<engine::Rigidbody2D> AvantBras;
    engine::Handle<engine::Rigidbody2D> Bras;
    engine::Handle<engine::Rigidbody2D> Corps;
    engine::Vec2 BulletSpeed;
    float Speed = 20.0f;
    float dash = 30.0f;
    int CoolDownShoot = 0;
    int CooldownUlt = 0;
    engine::Handle<engine::LineRenderer> fil;  // the bow string
    engine::Handle<engine::Transform> AttachFil1;
    engine::Handle<engine::Transform> AttachFil2;

    static inline const Tuned<int> kUltCooldown{"weapons", "Arc", "ultCooldown", 200};
    static inline const Tuned<int> kGhostEndsAt{"weapons", "Arc", "ghostEndsAt", 140};
    static inline const Tuned<int> kDrawSoundAt{"weapons", "Arc", "drawSoundAt", 35};
    static inline const Tuned<int> kShotInterval{"weapons", "Arc", "shotInterval", 50};
    static inline const Tuned<int> kShotSpacing{"weapons", "Arc", "shotSpacing", 30};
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
