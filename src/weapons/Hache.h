#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "weapons/WeaponBase.h"

namespace Tumblekin {

// The axe: its special is a leap, a slam back down and one ground shock where the head lands.
// During the leap the axe sits on its side's leap layer.
class Hache : public WeaponBase {
public:
    const char* TypeName() const override { return "Hache"; }

    engine::Handle<engine::GameObject> Montagne;  // the ground shock
    engine::Handle<engine::Rigidbody2D> Corps;
    engine::Handle<engine::Rigidbody2D> Bras;
    bool Impact = false;
    std::shared_ptr<engine::AudioClip> PowerAbilityImpact;

    static constexpr int kCooldown = 270;
    static constexpr int kLeapUntil = 250;     // leaping while Cooldown is above this
    static constexpr int kSlamUntil = 210;     // slamming while Cooldown is between this and the leap
    static constexpr int kLandAt = 150;        // layer and rotation back
    static constexpr int kLastShockAt = 244;   // no shock before the leap has really left the ground

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    bool Gated() const override { return true; }
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    engine::Rigidbody2D* DrivenBody() const override;
    int SpecialCooldown() const override { return kCooldown; }
    void PerformSpecial() override;
    void TimedEffects() override;
    void TakeRegistryEffects() override;

private:
    static bool IsGround(const engine::Collider2D& shape);
    bool OnGround() const;
    void GroundShock();

    // The ground shapes the axe's head is in: the head may still lie on the ground when the leap
    // starts and never leave it, so landing is also seen as lying on the ground after the slam.
    std::vector<engine::Handle<engine::Collider2D>> groundUnderHead_;
};

}  // namespace Tumblekin
