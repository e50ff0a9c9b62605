#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Tumblekin {

class Equilibre;
class Jambe;
class Pied;
class PlayerDirection;
class barre;

// A visible skin part of a fighter: painted in its side's colour, it stuns the fighter's torso
// when a weapon strikes it, knocks a computer fighter out outright when the strike is fast
// enough, and lets the body of a computer attacker hurt the human fighter by touch.
class skinad : public engine::Component {
public:
    const char* TypeName() const override { return "skinad"; }

    // Misleading name: the colour flag only; false paints the part in the player's skin colour, true the foes'.
    bool Player1 = false;
    // The part's own physics layer (8 side 1, 11 side 2), read at start.
    int layer = 0;
    // The last torso balance that a weapon strike stunned. Set at each strike (run-time state).
    engine::Handle<Equilibre> equil;
    // The fighter's upper torso (Torso1) object, found at start.
    engine::Handle<engine::GameObject> Corps1;
    // The fighter's lower torso (Torso2) object, found at start.
    engine::Handle<engine::GameObject> Corps2;
    // The steering of this part's computer fighter; switched off when it is knocked out.
    engine::Handle<PlayerDirection> FollowPlayer1;
    // The part belongs to a computer fighter that a fast enough strike knocks out.
    bool AiPart = false;
    // Root of that computer fighter; every object below it goes to layer 11 when the part is enabled.
    engine::Handle<engine::GameObject> AIParent;
    // The computer fighter's first torso balance, switched off by a knock-out and back on when reused.
    engine::Handle<Equilibre> corpsCode1;
    // The computer fighter's second torso balance.
    engine::Handle<Equilibre> corpsCode2;
    // The computer fighter's first foot.
    engine::Handle<Pied> PiedCode1;
    // The computer fighter's second foot.
    engine::Handle<Pied> PiedCode2;
    // The computer fighter's first thigh.
    engine::Handle<Jambe> JambeCode1;
    // The computer fighter's second thigh.
    engine::Handle<Jambe> JambeCode2;
    // Steps until a knocked-out body is hidden (100 at the knock-out); -5 is idle. Units: physics steps.
    int Desactive = -5;
    // The body hidden when the knock-out countdown ends.
    engine::Handle<engine::GameObject> AIAllBody;
    // A sub-part put back at local (0, 1.5) when the part is disabled, so a reused fighter stands right.
    engine::Handle<engine::GameObject> BoutAi;
    // The part's local height, read when enabled and restored when disabled. Units: world units.
    float hauteur = 0.0f;
    // The human fighter's health bar, credited with the kill ("the player's life"), not this part's own bar.
    engine::Handle<barre> JoueurVIe;
    // A computer fighter is knocked out only by a strike faster than this. Units: units/s (relative speed).
    float ImpactPower = 10.0f;
    // Where contact sounds play; the match camera's audio source when none is set.
    engine::Handle<engine::AudioSource> source;
    // First of the three contact sounds.
    std::shared_ptr<engine::AudioClip> CoupStickman1;
    // Second contact sound.
    std::shared_ptr<engine::AudioClip> CoupStickman2;
    // Third contact sound.
    std::shared_ptr<engine::AudioClip> CoupStickman3;
    // The last contact-sound draw (0 to 3; only 2 sets off the knock-back blast). Run-time state.
    int randomFrappe = 0;
    // Extra kill credit added to the human bar's TimeRecord on a knock-out (plus 1). Units: kills.
    float BonusScore = 0.0f;
    // Paint the part in its side's colour when enabled; true unless the template keeps its own colour.
    bool changeColor = true;

    // Steps from a knock-out until the body is hidden. Units: physics steps.
    static inline const Tuned<int> kKnockOutSteps{"weapons", "skinad", "knockOutSteps", 100};
    // Health a computer attacker's touch takes from the human fighter. Units: health-bar fraction.
    static inline const Tuned<float> kTouchDamage{"weapons", "skinad", "touchDamage", 0.028f};
    // The same in survival mode. Units: health-bar fraction.
    static inline const Tuned<float> kSurvivalTouchDamage{"weapons", "skinad", "survivalTouchDamage", 0.01f};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision2D) override;

private:
    void StunTorsos(float relativeSpeed);
    void KnockOut();
    void SetMotors(bool on);
    void HurtByTouch(engine::Collision2D& collision2D);
    void BlastAt(engine::Vec2 point);
    void Paint();
};

}  // namespace Tumblekin
