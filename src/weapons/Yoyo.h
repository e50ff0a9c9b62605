#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace engine {
class LineRenderer;
class TrailRenderer;
}  // namespace engine

namespace Tumblekin {

// The yoyo, on a string from the hand: its special blows up round the yoyo, which hangs pinned in
// the air for 50 steps before the string pulls it along the aim again.
class Yoyo : public WeaponBase {
public:
    const char* TypeName() const override { return "Yoyo"; }

    engine::Handle<engine::LineRenderer> filDuYoyo;
    engine::Handle<engine::Rigidbody2D> Bras;
    engine::Handle<engine::GameObject> ExplosionYoyo;
    engine::Handle<engine::GameObject> ExplosionYoyoCollider;
    int yoyoPower = 0;
    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    engine::Handle<engine::TrailRenderer> trail;
    bool IsBlue = true;
    float speed = 600.0f;
    int stopCounter = 0;

    static inline const Tuned<float> kImpactPush{"weapons", "Yoyo", "impactPush", 1030.0f};
    static inline const Tuned<float> kImpactRadius{"weapons", "Yoyo", "impactRadius", 1.26f};
    static inline const Tuned<int> kCooldown{"weapons", "Yoyo", "cooldown", 200};
    static inline const Tuned<int> kPinnedFrom{"weapons", "Yoyo", "pinnedFrom", 150};  // pinned while Cooldown is above this

    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::None; }
    bool FrozenAim() const override { return true; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override;
    void PerformSpecial() override;
    void TimedEffects() override;
    void ShowReady() override;

private:
    void DrawString();
};

}  // namespace Tumblekin
