#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The axe: its special is a leap, a slam back down and one ground shock where the head lands.
// During the leap the axe sits on its side's leap layer.
class Hache : public WeaponBase {
public:
    const char* TypeName() const override { return "Hache"; }

    // Misleading name ("mountain"): the axe's ground shock.
    engine::Handle<engine::GameObject> Montagne;  // the ground shock
    // The fighter's upper torso (Torso1), which the leap lifts and the slam drives down.
    engine::Handle<engine::Rigidbody2D> Corps;
    // The axe hand, the fighter's Hand1, which the arm force drives.
    engine::Handle<engine::Rigidbody2D> Bras;
    // The ground shock of this leap has gone off (one per leap); cleared at each release.
    bool Impact = false;
    // The sound of the ground shock.
    std::shared_ptr<engine::AudioClip> PowerAbilityImpact;

    // Steps after the leap before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Hache", "cooldown", 270};
    static inline const Tuned<int> kLeapUntil{"weapons", "Hache", "leapUntil", 250};     // leaping while Cooldown is above this
    static inline const Tuned<int> kSlamUntil{"weapons", "Hache", "slamUntil", 210};     // slamming while Cooldown is between this and the leap
    static inline const Tuned<int> kLandAt{"weapons", "Hache", "landAt", 150};        // layer and rotation back
    static inline const Tuned<int> kLastShockAt{"weapons", "Hache", "lastShockAt", 244};   // no shock before the leap has really left the ground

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
