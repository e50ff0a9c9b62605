/*
 * Runs one weapon step in a fixed order: counters, arm force, aim, trigger, release, then the
 * follow-up hooks. Subclasses change single stages by overriding hooks, and share helpers for
 * launching objects and steering the weapon's body.
 */
#include "weapons/RangedWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tumblekin {

void RangedWeapon::FixedUpdate() {
    if (Gated() && !MatchStarted()) return;
    RunCycle();
}

void RangedWeapon::RunCycle() {
    Counters();
    // Uses the aim of the previous step, since direction is overwritten just below.
    if (ArmForceTiming() == ArmForce::Before) PushArm(direction);
    const engine::Vec2 aim = Normalise(ReadAim());
    direction = aim;
    if (ArmForceTiming() == ArmForce::After) PushArm(aim);
    // While frozen, neither the last aim nor the trigger is updated, but a release already chosen
    // still goes ahead.
    const bool frozen = FrozenAim() && aim != engine::Vec2{} && Cooldown >= kFrozenAimFrom;
    if (!frozen) {
        UpdateLastAim(aim);
        if (TriggerOpen()) Trigger(aim);
    }
    if (directionChosen) {
        directionChosen = false;
        Release();
    }
    AfterTrigger(aim);
    TimedEffects();
}

void RangedWeapon::Counters() {
    timeFirsAtt += 1;
    // Goes on below 0, so a test for == 0 holds in one step per countdown, while TriggerOpen stays
    // true.
    Cooldown -= 1;
    ExtraCounters();
}

void RangedWeapon::Release() {
    // Set before PerformSpecial, so a special may replace it.
    Cooldown = SpecialCooldown();
    PlaySound(PowerAbility);
    PerformSpecial();
}

void RangedWeapon::PushArm(engine::Vec2 aim) {
    // A strength of 600 with a 0.02 s step gives a force of 12.
    if (engine::Rigidbody2D* body = DrivenBody()) body->AddForce(aim * (ArmStrength() * engine::Time::kFixedDeltaTime));
}

void RangedWeapon::Launch(engine::GameObject* object, const engine::Transform& from, engine::Vec2 impulse,
                          float turnDegrees, float alongY) {
    if (!object) return;
    EffectObjects::PlaceAt(object, from);
    engine::Transform& placed = object->transform();
    // The turn comes before the shift and the impulse, so it redirects both.
    if (turnDegrees != 0.0f) placed.SetRotation(placed.rotation() + turnDegrees);
    if (alongY != 0.0f) placed.Translate(placed.up() * alongY);
    object->SetActive(true);
    if (auto* body = object->GetComponent<engine::Rigidbody2D>()) {
        // Clears motion left from an earlier shot, so a reused object gets this impulse alone.
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
        body->AddRelativeForce(impulse, engine::ForceMode2D::Impulse);
    }
}

void RangedWeapon::MoveBy(engine::Vec2 delta) const {
    if (engine::Rigidbody2D* body = rb.Get()) body->MovePosition(body->position() + delta);
}

void RangedWeapon::ClearConstraints() const {
    if (engine::Rigidbody2D* body = rb.Get()) body->constraints = engine::RigidbodyConstraints2D::None;
}

void RangedWeapon::FreezeRotation() const {
    if (engine::Rigidbody2D* body = rb.Get()) body->AddConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
}

void RangedWeapon::MakeSiblings(const EffectObjects::Pool& pool) const {
    for (const auto& member : pool) MakeSibling(member.Get());
}

void RangedWeapon::MakeSibling(engine::GameObject* object) const { EffectObjects::MakeSibling(object, transform()); }

}  // namespace Tumblekin
