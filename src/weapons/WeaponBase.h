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
class WeaponBase : public engine::Component {
public:
    // When the arm force is applied within the step: with the previous step's aim before the stick
    // is read, or with the new aim after it.
    enum class ArmForce { None, Before, After };

    engine::Handle<RightJoystick> rightJoystick;
    bool PlayerOneOrTwo = false;
    engine::Handle<PlayerDirection> DirPlayer;
    engine::Vec2 direction;
    engine::Vec2 Power;
    int timeFirsAtt = 0;
    int Cooldown = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    bool JoystickOnZero = false;
    float maniment = 100.0f;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> PowerAbility;
    bool isBlue = true;
    engine::Handle<engine::SpriteRenderer> symboleUlt;

    // No special can be armed in a weapon's first 100 steps.
    static inline const Tuned<int> kWarmUpSteps{"weapons", "WeaponBase", "warmUpSteps", 100};
    static inline const Tuned<float> kArmThreshold{"weapons", "WeaponBase", "armThreshold", 0.2f};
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
