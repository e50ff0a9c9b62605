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

    bool Player1 = false;
    int layer = 0;
    engine::Handle<Equilibre> equil;
    engine::Handle<engine::GameObject> Corps1;
    engine::Handle<engine::GameObject> Corps2;
    engine::Handle<PlayerDirection> FollowPlayer1;
    bool AiPart = false;
    engine::Handle<engine::GameObject> AIParent;
    engine::Handle<Equilibre> corpsCode1;
    engine::Handle<Equilibre> corpsCode2;
    engine::Handle<Pied> PiedCode1;
    engine::Handle<Pied> PiedCode2;
    engine::Handle<Jambe> JambeCode1;
    engine::Handle<Jambe> JambeCode2;
    int Desactive = -5;
    engine::Handle<engine::GameObject> AIAllBody;
    engine::Handle<engine::GameObject> BoutAi;
    float hauteur = 0.0f;
    engine::Handle<barre> JoueurVIe;
    float ImpactPower = 10.0f;
    engine::Handle<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> CoupStickman1;
    std::shared_ptr<engine::AudioClip> CoupStickman2;
    std::shared_ptr<engine::AudioClip> CoupStickman3;
    int randomFrappe = 0;
    float BonusScore = 0.0f;
    bool changeColor = true;

    static inline const Tuned<int> kKnockOutSteps{"weapons", "skinad", "knockOutSteps", 100};
    static inline const Tuned<float> kTouchDamage{"weapons", "skinad", "touchDamage", 0.028f};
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
