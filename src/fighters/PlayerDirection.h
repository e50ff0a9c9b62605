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

    // The fighter's aim after the ability factor and upward gate: a unit vector or (0, 0); legs and weapons read it.
    engine::Vec2 direction;
    // How fast the steered body follows the aim. Units: world units per second.
    float speed = 5.0f;
    // The body the aim drags along (the template picks it).
    engine::Handle<engine::Rigidbody2D> rb;
    // The aim stick, taken from the game manager on start.
    engine::Handle<RightJoystick> rightJoystick;
    // Side flag: false for side 1 (the human's), true for side 2.
    bool PlayerOneOrTwo = false;
    // Set on start: true when the computer steers this fighter.
    bool AI = false;
    // Added to the raw aim's x before it is made a unit vector; drawn by the computer, set by weapon powers.
    float Devx = 0.0f;
    // Added to the raw aim's y (see Devx).
    float Devy = 0.0f;
    // Not a weapon: the simple computer's pause counter; it ignores the target meanwhile. Units: steps (0.02 s).
    int PowerWeapon = 0;
    // Hold counter: while it counts down a computer fighter keeps its previous aim. Units: physics steps (0.02 s).
    int Charge = 0;
    // Arm stun from weapon clashes: while above 1 the steered body is not moved; divided by 1.4 every step.
    float stunBras = 0.0f;
    // The torso that takes the power-jump impulse and is held still under the shield.
    engine::Handle<engine::Rigidbody2D> RelativeCorpsPoint;
    // The computer's difficulty level, copied from the saved AI level on start.
    int Level = 1;
    // Upward gate, 0 or 1: multiplies the y of an upward aim, open while the feet have touched ground lately.
    float DirectionHaut = 0.0f;
    // Steps left of the upward-aim window the feet open on ground contact. Units: physics steps (0.02 s).
    int ColTime = 0;
    // Template flag: the computer steers this fighter whatever else says.
    bool AiMaster = false;
    // 0 or 1, drawn by the simple computer; nothing reads it.
    int AiSuivrePlayer = 0;
    // Charge of the power jump or shield: steps of steady aim so far. Units: physics steps (0.02 s).
    int AbilityControl = 0;
    // Steps left of holding the torso still after a shield. Units: physics steps (0.02 s).
    int timeShield = 0;
    // The fighter's shield bubble (carries DestroyInTime and BouclierAbility).
    engine::Handle<engine::GameObject> Shield;
    // Optional bar that shows the ability charge.
    engine::Handle<engine::SpriteRenderer> AbilityBarre;
    // Despite its name, the charge bar's current level. Units: fraction of a full charge, 0 to 1.
    float lol = 0.0f;
    // Not a strength: steps since the shield was last used; full again at 100. Units: physics steps (0.02 s).
    int ShieldIntensity = 40;
    // Where the ability sounds play.
    engine::Handle<engine::AudioSource> source;
    // Sound of the power jump.
    std::shared_ptr<engine::AudioClip> PowerJump;
    // Sound of the shield.
    std::shared_ptr<engine::AudioClip> PowerBlock;
    // Template flag: this fighter has the charged abilities; a computer one with it uses the weighted decisions.
    bool IsHuman = false;
    // Speed factor of the steered body for this decision period, 0 or 1.
    float PauseCherche = 1.0f;
    // Aim factor for the next step, 0 or 1 (0 while an ability fires).
    float ability = 1.0f;
    // Decision weight: seek the target.
    int R_Cherche = 0;
    // Decision weight: wander.
    int R_Random = 0;
    // Decision weight: raise the shield.
    int R_Shield = 0;
    // Decision weight: power jump.
    int R_Jump = 0;
    // Decision weight: chance of a zero aim while seeking.
    int R_Ability = 0;
    // Decision weight: stand idle.
    int R_Rienfaire = 0;
    // What a computer fighter aims at: a fighter's Torso2.
    engine::Handle<engine::Transform> Target;

    // The charge that fires an ability, in steps of steady aim; and the bar's full marks.
    static inline const Tuned<int> kAbilitySteps{"fighters", "PlayerDirection", "abilitySteps", 45};
    // Charge steps that fill the bar for a power jump. Units: physics steps (0.02 s).
    static inline const Tuned<float> kJumpBarSteps{"fighters", "PlayerDirection", "jumpBarSteps", 41.0f};
    // Charge steps that fill the bar for a shield. Units: physics steps (0.02 s).
    static inline const Tuned<float> kShieldBarSteps{"fighters", "PlayerDirection", "shieldBarSteps", 61.0f};
    // Steps after a use before the shield is back at full strength. Units: physics steps (0.02 s).
    static inline const Tuned<int> kShieldRechargeSteps{"fighters", "PlayerDirection", "shieldRechargeSteps", 100};
    // Life of a fully recharged bubble. Units: physics steps (0.02 s).
    static inline const Tuned<int> kShieldFullDuration{"fighters", "PlayerDirection", "shieldFullDuration", 140};
    // Each use divides the bubble's life and full size by this; a full recharge restores them.
    static inline const Tuned<float> kShieldWeakening{"fighters", "PlayerDirection", "shieldWeakening", 1.4f};
    // Impulse of the power jump on the torso. Units: mass x world units per second.
    static inline const Tuned<float> kPowerJumpImpulse{"fighters", "PlayerDirection", "powerJumpImpulse", 175.0f};
    // Divisor applied to stunBras every step.
    static inline const Tuned<float> kArmStunDecay{"fighters", "PlayerDirection", "armStunDecay", 1.4f};
    // How often a computer fighter takes a new decision. Units: game seconds.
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
