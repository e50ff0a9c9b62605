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
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace Tumblekin {

class Player;
class PlayerDirection;
class RightJoystick;

// The skeleton every weapon shares, the standard weapon cycle: each physics step it counts,
// pushes the weapon (or the weapon hand) along the aim, reads the aim from the stick or from
// the computer, and fires the weapon's special when the stick is armed and let go. A member
// says how it differs through the hooks below and performs its own special.
//
// Units in the weapons' field comments: physics steps of 0.02 s (50 to a game second); world units
// (a fighter stands about 3.4 tall, its head 0.84 across); degrees; forces and impulses in the
// physics world's mass × units/s² and mass × units/s; health as a fraction of a full bar (1).
class WeaponBase : public engine::Component {
public:
    // When the arm force is applied within the step: with the previous step's aim before the stick
    // is read, or with the new aim after it.
    enum class ArmForce { None, Before, After };

    // The on-screen aim stick on the right, taken from the game manager at start.
    engine::Handle<RightJoystick> rightJoystick;
    // Which side holds this weapon: false side 1 (blue, the player), true side 2 (red, the opponents).
    bool PlayerOneOrTwo = false;
    // The wielder's steering, whose direction is a computer fighter's aim; taken at start on side 2.
    engine::Handle<PlayerDirection> DirPlayer;
    // This step's aim, normalised: a unit vector or (0, 0). Set every physics step.
    engine::Vec2 direction;
    // The last non-zero aim (the "power" direction the special fires along); not a strength. Unit vector.
    engine::Vec2 Power;
    // Steps since the weapon started, never reset; no special can be armed at 100 or less. Units: physics steps.
    int timeFirsAtt = 0;
    // Steps until the special may be armed again, counting down; ready at 0 or below. Units: physics steps (0.02 s).
    int Cooldown = 0;
    // The special is armed: the stick was pushed out (any deflection) while the weapon was ready.
    bool PowerhitReady = false;
    // The stick came back to the centre with the finger up after arming: fire the special this step.
    bool directionChosen = false;
    // Misleading name: a copy of the stick's IsTouching (true while the finger is on it), not "at zero".
    bool JoystickOnZero = false;
    // Strength of the arm force: each step the driven body gets aim × maniment × 0.02. Units: force per second.
    float maniment = 100.0f;
    // The weapon's own body, the one the arm force drives unless the weapon drives a hand instead.
    engine::Handle<engine::Rigidbody2D> rb;
    // Where the weapon's sounds play; the arena's shared audio source when the scene sets none.
    engine::Handle<engine::AudioSource> source;
    // The sound of the special, played on release while the sound switch is on.
    std::shared_ptr<engine::AudioClip> PowerAbility;
    // Colour scheme of the ready indicator: true blue (0, 1, 1), false yellow (1, 1, 0); set on the template.
    bool isBlue = true;
    // The special's ready indicator sprite, painted in the ready colour while the special is ready.
    engine::Handle<engine::SpriteRenderer> symboleUlt;

    // No special can be armed in a weapon's first 100 steps.
    static inline const Tuned<int> kWarmUpSteps{"weapons", "WeaponBase", "warmUpSteps", 100};
    // Arming needs an aim longer than this; the aim is normalised first, so any deflection arms.
    static inline const Tuned<float> kArmThreshold{"weapons", "WeaponBase", "armThreshold", 0.2f};
    // A computer fighter's aim is its steering direction times this (the stick's full reach).
    static inline const Tuned<float> kComputerAimScale{"weapons", "WeaponBase", "computerAimScale", 0.25f};
    // A frozen-aim member keeps its last aim for the first 50 steps of a 200-step special.
    static inline const Tuned<int> kFrozenAimFrom{"weapons", "WeaponBase", "frozenAimFrom", 150};

    void Start() override;
    void FixedUpdate() override;

    // One step of the cycle without the match gate (tests call it directly).
    void Step();

    // The fighter holding this weapon, and whether it is the human's.
    Player* Wielder() const { return wielder_.Get(); }
    bool HeldByHuman() const;

protected:
    virtual bool Gated() const { return false; }
    virtual ArmForce ArmForceTiming() const { return ArmForce::After; }
    virtual engine::Rigidbody2D* DrivenBody() const;
    virtual bool FrozenAim() const { return false; }
    virtual int SpecialCooldown() const { return 200; }
    // The counters of members that have more than the two common ones.
    virtual void ExtraCounters() {}
    virtual void PerformSpecial() {}
    // Follow-up actions keyed to given values of the counters.
    virtual void TimedEffects() {}
    // A human fighter's member swaps its effect objects for the registry's here.
    virtual void TakeRegistryEffects() {}
    virtual void ShowReady();
    virtual engine::Color ReadyColour() const;

    // The steps of the cycle, for members that run their own order.
    bool MatchStarted() const;
    engine::Vec2 ReadAim();
    // The computer steering this weapon's aim, or null when the stick does.
    PlayerDirection* ComputerSteering() const;
    static engine::Vec2 Normalise(engine::Vec2 aim);
    void ApplyArmForce(engine::Vec2 aim);
    void UpdateLastAim(engine::Vec2 aim);
    // The arm-and-release trigger: a deflection arms, the stick back at the centre with the finger
    // up releases.
    void Trigger(engine::Vec2 aim, bool needFingerUp = true);
    void FireIfChosen();
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.0f) const;
    // Moves this weapon's object one level up the tree (a child of its former grandparent).
    void MoveOneLevelUp();

    engine::Handle<Player> wielder_;
};

}  // namespace Tumblekin
