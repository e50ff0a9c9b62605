#pragma once

#include "weapons/Sword.h"
#include "state/Tuned.h"

namespace Tumblekin {

class LeftJoystick;

// The duel sword for two people on one screen: side 1 aims with the left stick, side 2 with the
// right one, and the sword moves its own body. It pushes what it strikes itself, without the hit
// model: a duel is won by knocking the other fighter off the stage.
class EpeDoublePlayer : public Sword {
public:
    const char* TypeName() const override { return "EpeDoublePlayer"; }

    // Set by the duel when its fight starts: the sword moves and charges only while this is true.
    bool active = false;
    // The left-hand stick that side 1 aims with in the duel (side 2 uses the right one).
    engine::Handle<LeftJoystick> leftJoystick;
    // Steps the sword stands still after a weapon clash (at most 70). Units: physics steps.
    int choctime = 0;
    // Push strength of the duel sword's own strikes (it does not use the hit model). Units: force.
    float chocpower = 30.0f;
    // The impact effect shown at strong duel strikes.
    engine::Handle<engine::GameObject> collision;

    // How much each charge step fills the duel sword's bar. Units: bar length.
    static inline const Tuned<float> kDuelChargePerStep{"weapons", "EpeDoublePlayer", "duelChargePerStep", 0.3f};
    // The duel sword's bar is full enough to release at this Propulsion. Units: bar length.
    static inline const Tuned<float> kDuelRelease{"weapons", "EpeDoublePlayer", "duelRelease", -3.1f};
    // The longest pause after a weapon clash. Units: physics steps.
    static inline const Tuned<int> kMaxClashSteps{"weapons", "EpeDoublePlayer", "maxClashSteps", 70};

    void Start() override;
    void FixedUpdate() override;
    // The duel's first touch hands both swords to their players: from here they move and charge.
    void Activate();
    void OnCollisionEnter2D(engine::Collision2D& collision2D) override;

    // The strength of a strike at relative speed r on a part with this tag (before the impact
    // effect may halve it), and the clash pause a weapon clash at r sets.
    static float StrengthFor(const std::string& tag, float relativeSpeed);
    static int ClashSteps(float relativeSpeed);

protected:
    float ChargePerStep() const override { return kDuelChargePerStep; }
    float ReleaseThreshold() const override { return kDuelRelease; }
    bool ClearsPowerhitWhileRefilling() const override { return false; }
    engine::Vec2 RawAim() override;
    void ArmForceOutsideHit(engine::Vec2) override {}
    void StartPowerHit() override;

private:
    void StartCharging();
    void MoveOwnBody();
    void Strike(const std::string& tag, engine::Collision2D& collision2D, engine::Vec2 point, float r);
    bool ShowImpactAt(engine::Vec2 point);
    void ReportStrike(engine::Collision2D& collision2D, float strength);

    bool charging_ = false;
};

}  // namespace Tumblekin
