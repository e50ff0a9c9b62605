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

    bool active = false;
    engine::Handle<LeftJoystick> leftJoystick;
    int choctime = 0;
    float chocpower = 30.0f;
    engine::Handle<engine::GameObject> collision;

    static inline const Tuned<float> kDuelChargePerStep{"weapons", "EpeDoublePlayer", "duelChargePerStep", 0.3f};
    static inline const Tuned<float> kDuelRelease{"weapons", "EpeDoublePlayer", "duelRelease", -3.1f};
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
