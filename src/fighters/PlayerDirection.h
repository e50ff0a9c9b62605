#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class Rigidbody2D;
class GameObject;
class Transform;
class SpriteRenderer;
class AudioSource;
class AudioClip;
}  // namespace engine

namespace Tumblekin {

class RightJoystick;

// The one steering component of a fighter. Every physics step it produces the fighter's aim in
// `direction` (from the aim stick, or from computer decisions) and drags the steered body along
// it; fighters marked IsHuman also charge a power jump (aim held up) or a shield (aim held down).
class PlayerDirection : public engine::Component {
public:
    const char* TypeName() const override { return "PlayerDirection"; }

    engine::Vec2 direction;
    float speed = 5.0f;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<RightJoystick> rightJoystick;
    bool PlayerOneOrTwo = false;
    bool AI = false;
    float Devx = 0.0f;
    float Devy = 0.0f;
    int PowerWeapon = 0;
    int Charge = 0;
    float stunBras = 0.0f;
    engine::Handle<engine::Rigidbody2D> RelativeCorpsPoint;
    int Level = 1;
    float DirectionHaut = 0.0f;
    int ColTime = 0;
    bool AiMaster = false;
    int AiSuivrePlayer = 0;
    int AbilityControl = 0;
    int timeShield = 0;
    engine::Handle<engine::GameObject> Shield;
    engine::Handle<engine::SpriteRenderer> AbilityBarre;
    float lol = 0.0f;
    int ShieldIntensity = 40;
    engine::Handle<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> PowerJump;
    std::shared_ptr<engine::AudioClip> PowerBlock;
    bool IsHuman = false;
    float PauseCherche = 1.0f;
    float ability = 1.0f;
    int R_Cherche = 0;
    int R_Random = 0;
    int R_Shield = 0;
    int R_Jump = 0;
    int R_Ability = 0;
    int R_Rienfaire = 0;
    engine::Handle<engine::Transform> Target;

    // The charge that fires an ability, in steps of steady aim; and the bar's full marks.
    static inline const Tuned<int> kAbilitySteps{"fighters", "PlayerDirection", "abilitySteps", 45};
    static inline const Tuned<float> kJumpBarSteps{"fighters", "PlayerDirection", "jumpBarSteps", 41.0f};
    static inline const Tuned<float> kShieldBarSteps{"fighters", "PlayerDirection", "shieldBarSteps", 61.0f};
    static inline const Tuned<int> kShieldRechargeSteps{"fighters", "PlayerDirection", "shieldRechargeSteps", 100};
    static inline const Tuned<int> kShieldFullDuration{"fighters", "PlayerDirection", "shieldFullDuration", 140};
    static inline const Tuned<float> kShieldWeakening{"fighters", "PlayerDirection", "shieldWeakening", 1.4f};
    static inline const Tuned<float> kPowerJumpImpulse{"fighters", "PlayerDirection", "powerJumpImpulse", 175.0f};
    static inline const Tuned<float> kArmStunDecay{"fighters", "PlayerDirection", "armStunDecay", 1.4f};
    static inline const Tuned<float> kDecisionSeconds{"fighters", "PlayerDirection", "decisionSeconds", 0.5f};

    void Start() override;
    void FixedUpdate() override;

    // Steers one step (the match-started gate is in FixedUpdate; tests call this directly).
    void Step();
    // The decision routine of a computer fighter, run every 0.5 s.
    void Action();
    // Sets the weights of the human-like decision routine for a difficulty level.
    void SetLevel(int level);
    // Hands a fighter that started under the player's stick to the computer's decision routine,
    // aiming at `target` (tournaments pit two computer-steered fighters against each other).
    void TakeComputerControl(engine::Transform* target, int level);
    // A revive pushes the torso up; for scene events.
    void onReviveJump();

private:
    engine::Vec2 RawAim();
    void ChooseTarget();
    void RunAbilities();
    void UpdateCharge();
    void ShowCharge(float level);
    void ClearCharge();
    void RechargeShield();
    void FireAbility();
    void FirePowerJump();
    void FireShield();
    void HoldTorso();
    void UpdateUpwardGate();
    void SteerBody();
    bool Adrift(const engine::Rigidbody2D& body) const;
    // How far below the steered body ground still counts as underfoot: a standing figure's legs.
    static inline const Tuned<float> kStandingReach{"fighters", "PlayerDirection", "standingReach", 4.0f};
    void SimpleAction();
    void HumanLikeAction();
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Transform* HumanTorso() const;
};

}  // namespace Tumblekin
