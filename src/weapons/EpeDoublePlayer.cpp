/*
 * Drives a sword that moves its own body and pushes what it strikes. Until active is set each
 * physics step returns at once; after that a step runs the charge cycle first and then moves the
 * body along direction. Collisions arrive separately: each contact point gets a strength from the
 * struck object's tag and pushes its body, and hits on anything but a weapon are reported to the
 * match. Both paths share choctime, which a weapon clash sets and the movement step counts down.
 */
#include "weapons/EpeDoublePlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "fighters/LeftJoystick.h"
#include "fighters/Player.h"
#include "weapons/DuelMatch.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {
namespace {

engine::Vec2 StickAim(engine::Vec3 input) { return input.xy(); }

}  // namespace

// The duel sword charges only in a duel; outside one it hangs idle. The duel switches it on when
// the fight starts, so neither side has a full bar waiting before anyone has touched a stick.
void EpeDoublePlayer::Start() {
    WeaponBase::Start();
    if (!rbSword) rbSword = rb;
    if (engine::LineRenderer* bar = chargeBar.Get()) Base = bar->startColor;
    if (Player* fighter = Wielder()) {
        thigh1_ = fighter->Thigh1;
        thigh2_ = fighter->Thigh2;
    }
    if (active) StartCharging();
}

void EpeDoublePlayer::Activate() {
    active = true;
    StartCharging();
}

void EpeDoublePlayer::StartCharging() {
    // Both Start and Activate can lead here, so the flag lets only the first call schedule a
    // charge.
    if (charging_) return;
    charging_ = true;
    ScheduleCharge(kFirstChargeSeconds);
}

void EpeDoublePlayer::FixedUpdate() {
    if (!active) return;
    RunChargeCycle();
    MoveOwnBody();
}

// Both people hold their stick while they let a thrust go, so a release needs no lifted finger.
engine::Vec2 EpeDoublePlayer::RawAim() {
    // While RecupHit is 30 or more the stick is ignored and half of Powerhit is the aim.
    if (RecupHit > 29) return Powerhit * 0.5f;
    if (!PlayerOneOrTwo) {
        LeftJoystick* stick = leftJoystick.Get();
        JoystickOnZero = false;
        return stick ? StickAim(stick->inputVector) : engine::Vec2{};
    }
    engine::Vec2 aim = ReadAim();
    JoystickOnZero = false;
    return aim;
}

void EpeDoublePlayer::StartPowerHit() {
    RecupHit = kPowerHitSteps;
    if (engine::GameObject* jet = Gaz.Get()) jet->SetActive(true);
    SetBarColour({0, 0, 0, 1});
}

void EpeDoublePlayer::MoveOwnBody() {
    // A pause of 20 holds the body for 20 steps, because the step that counts 1 down to 0 still
    // returns. The charge cycle is called during the pause all the same.
    if (choctime > 0) {
        choctime -= 1;
        return;
    }
    if (RecupHit > 30) return;
    if (engine::Rigidbody2D* body = rbSword.Get())
        body->MovePosition(body->position() + direction * (speed * engine::Time::kFixedDeltaTime));
}

int EpeDoublePlayer::ClashSteps(float relativeSpeed) {
    // With the default cap, speed 30 gives 20 steps, while speed 120 gives 80 and is cut to 70.
    return std::min(static_cast<int>(std::nearbyint(relativeSpeed / 1.5f)), kMaxClashSteps.Get());
}

float EpeDoublePlayer::StrengthFor(const std::string& tag, float r) {
    // At r = 30 a weapon gives 30, a pointfaible about 4.3, a membre 7.5 and a tete 9.5.
    if (tag == "arme") return r;
    if (tag == "pointfaible") return r / 7.0f;
    if (tag == "membre") return r / 15.0f + 5.5f;
    if (tag == "tete") return r / 10.0f + 6.5f;
    return 0.0f;
}

void EpeDoublePlayer::OnCollisionEnter2D(engine::Collision2D& collision2D) {
    engine::GameObject* other = collision2D.gameObject();
    if (!other) return;
    const std::string tag = other->tag;
    // The tag is probed at speed 1 because a weapon's strength at speed 0 is 0, which would look
    // like an unknown tag.
    if (StrengthFor(tag, 1.0f) == 0.0f) return;
    const float r = collision2D.relativeVelocity().Length();
    for (const auto& contact : collision2D.contacts()) Strike(tag, collision2D, contact.point, r);
}

void EpeDoublePlayer::Strike(const std::string& tag, engine::Collision2D& collision2D, engine::Vec2 point, float r) {
    engine::Rigidbody2D* body = collision2D.rigidbody();
    const engine::Vec2 offset = point - transform().position().xy();
    float strength = StrengthFor(tag, r);
    if (tag == "arme") {
        choctime = ClashSteps(r);
        if (r > 15.0f) ShowImpactAt(point);
        // The offset is normalised, so distance does not matter: r = 20 with chocpower 30 pushes
        // with 50. The push on body parts further down keeps the raw offset and grows with the
        // distance from the sword's position.
        if (body) body->AddForce(offset.Normalized() * (r + chocpower));
        return;
    }
    if (tag == "pointfaible") {
        if (strength > 5.0f) ShowImpactAt(point);
    } else if (!ShowImpactAt(point)) {
        // A limb or head strike counts half when the effect cannot be shown, so further contacts
        // during a running effect push and score less.
        strength *= 0.5f;
    }
    if (body) body->AddForce(offset * (strength * chocpower));
    ReportStrike(collision2D, strength);
    if (tag == "tete") choctime = std::min(choctime, kMaxClashSteps.Get());
}

// The duel keeps the score: every strike on a fighter part wears down that fighter's health.
void EpeDoublePlayer::ReportStrike(engine::Collision2D& collision2D, float strength) {
    engine::GameObject* other = collision2D.gameObject();
    const Player* struck = other ? other->GetComponentInParent<Player>(true) : nullptr;
    if (!struck || struck == Wielder()) return;
    if (DuelMatch* match = engine::FindObjectOfType<DuelMatch>()) match->OnStrike(struck, strength);
}

bool EpeDoublePlayer::ShowImpactAt(engine::Vec2 point) {
    engine::GameObject* effect = collision.Get();
    // A running effect is left where it is rather than moved to the new point.
    if (!effect || effect->activeInHierarchy()) return false;
    EffectObjects::RestartAt(effect, {point.x, point.y, 0.0f});
    return true;
}

}  // namespace Tumblekin
