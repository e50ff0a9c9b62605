/*
 * Turns an aim, from stick or computer, into arm force and a special fired on release. Start finds
 * the wielder and shared objects; each step then counts down, reads the aim, lets Trigger arm or
 * release, and has FireIfChosen perform the special. PowerhitReady carries the armed state from
 * step to step and directionChosen hands the release to FireIfChosen, while Power keeps the aim
 * for use after the stick has returned to the centre.
 */
#include "weapons/WeaponBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "state/MatchState.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {

void WeaponBase::Start() {
    if (RightJoystick* stick = MatchState::Current().AimStick()) rightJoystick = stick;
    if (!source) source = EffectObjects::ArenaAudioSource();
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    wielder_ = GetComponentInParent<Player>(true);
    if (Player* fighter = wielder_.Get(); fighter && PlayerOneOrTwo) DirPlayer = fighter->playerDirection;
    // HeldByHuman reads wielder_, so the lookup above has to come first.
    if (HeldByHuman()) TakeRegistryEffects();
    ShowReady();
}

bool WeaponBase::HeldByHuman() const {
    Player* fighter = wielder_.Get();
    if (!fighter) return false;
    return fighter->gameObject().CompareTag("Player1");
}

void WeaponBase::FixedUpdate() {
    if (Gated() && !MatchStarted()) return;
    Step();
}

void WeaponBase::Step() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    ExtraCounters();
    if (ArmForceTiming() == ArmForce::Before) ApplyArmForce(direction);
    const engine::Vec2 aim = Normalise(ReadAim());
    direction = aim;
    if (ArmForceTiming() == ArmForce::After) ApplyArmForce(aim);
    // After a 200-step special the next step counts 199, and the freeze holds through 150: 50
    // steps in which Power stays put while `direction` still follows the aim.
    const bool frozen = FrozenAim() && aim != engine::Vec2{} && Cooldown >= kFrozenAimFrom;
    if (!frozen) {
        UpdateLastAim(aim);
        if (Cooldown <= 0) Trigger(aim);
    }
    FireIfChosen();
    TimedEffects();
}

bool WeaponBase::MatchStarted() const { return MatchState::Current().Started(); }

engine::Vec2 WeaponBase::ReadAim() {
    // The computer branch returns before JoystickOnZero is refreshed, so Trigger then sees the
    // last value read from the stick.
    if (PlayerDirection* steering = ComputerSteering()) return steering->direction * kComputerAimScale;
    RightJoystick* stick = rightJoystick.Get();
    JoystickOnZero = stick && stick->IsTouching;
    return stick ? stick->inputVector.xy() : engine::Vec2{};
}

// Opponents' weapons follow their computer steering. A blue fighter handed to the computer (an
// AI-against-AI bout) has no finger on the stick, so its weapon follows the computer's aim too.
PlayerDirection* WeaponBase::ComputerSteering() const {
    if (PlayerDirection* steering = DirPlayer.Get(); PlayerOneOrTwo && steering && steering->AI) return steering;
    Player* fighter = wielder_.Get();
    PlayerDirection* own = fighter ? fighter->playerDirection.Get() : nullptr;
    return !PlayerOneOrTwo && own && own->AiMaster && own->AI ? own : nullptr;
}

engine::Vec2 WeaponBase::Normalise(engine::Vec2 aim) {
    const float length = aim.Length();
    // A near-zero aim becomes exactly (0, 0), which the release test in Trigger compares against.
    return length > 0.00001f ? aim / length : engine::Vec2{};
}

engine::Rigidbody2D* WeaponBase::DrivenBody() const { return rb.Get(); }

void WeaponBase::ApplyArmForce(engine::Vec2 aim) {
    if (engine::Rigidbody2D* body = DrivenBody()) body->AddForce(aim * (maniment * engine::Time::kFixedDeltaTime));
}

void WeaponBase::UpdateLastAim(engine::Vec2 aim) {
    if (aim != engine::Vec2{}) Power = aim;
}

// Takes at least two calls: a non-zero aim arms, a later zero aim releases. A normalised aim has
// length 1, well over 0.2, and step 101 is the first that can arm.
void WeaponBase::Trigger(engine::Vec2 aim, bool needFingerUp) {
    if (aim.Length() > kArmThreshold && timeFirsAtt > kWarmUpSteps) PowerhitReady = true;
    if (aim == engine::Vec2{} && PowerhitReady && (!needFingerUp || !JoystickOnZero)) {
        PowerhitReady = false;
        directionChosen = true;
    }
    ShowReady();
}

void WeaponBase::FireIfChosen() {
    if (!directionChosen) return;
    directionChosen = false;
    // Set before PerformSpecial, so a member's special can still replace it.
    Cooldown = SpecialCooldown();
    PlaySound(PowerAbility);
    PerformSpecial();
}

void WeaponBase::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume) const {
    EffectObjects::PlaySound(source.Get(), clip, volume);
}

engine::Color WeaponBase::ReadyColour() const { return isBlue ? engine::Color{0, 1, 1, 1} : engine::Color{1, 1, 0, 1}; }

void WeaponBase::ShowReady() {
    if (engine::SpriteRenderer* symbol = symboleUlt.Get()) symbol->color = ReadyColour();
}

void WeaponBase::MoveOneLevelUp() {
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    // With a parent at the root, SetParent is given null.
    transform().SetParent(parent->parent(), true);
}

}  // namespace Tumblekin
