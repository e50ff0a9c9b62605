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

    // The string line drawn from the yoyo to the hand each step.
    engine::Handle<engine::LineRenderer> filDuYoyo;
    // The string's hand, the fighter's Hand1.
    engine::Handle<engine::Rigidbody2D> Bras;
    // The blast effect shown round the yoyo by the special.
    engine::Handle<engine::GameObject> ExplosionYoyo;
    // The blast's hurting shape, placed at the yoyo by the special.
    engine::Handle<engine::GameObject> ExplosionYoyoCollider;
    // Steps since the release, from 30 down; the yoyo's constraints are cleared at 0. Units: steps.
    int yoyoPower = 0;
    // The ready indicator sprite (grey after a release).
    engine::Handle<engine::SpriteRenderer> ImageIsReady;
    // The yoyo's trail, coloured by side while the special is ready.
    engine::Handle<engine::TrailRenderer> trail;
    // Colour scheme of the trail and indicator: true blue, false yellow/orange.
    bool IsBlue = true;
    // Strength of the arm force (aim × speed × 1.2 × step length) once the yoyo is free. Units: force per second.
    float speed = 600.0f;
    // Steps of braking left after the yoyo struck a weapon (3); its speed is divided by 1.4 each step.
    int stopCounter = 0;

    // Push strength of the impact effect for the yoyo's blows. Units: force.
    static inline const Tuned<float> kImpactPush{"weapons", "Yoyo", "impactPush", 1030.0f};
    // Reach of the impact effect's push. Units: world units.
    static inline const Tuned<float> kImpactRadius{"weapons", "Yoyo", "impactRadius", 1.26f};
    // Steps after the blast before the next may be armed. Units: physics steps.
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
