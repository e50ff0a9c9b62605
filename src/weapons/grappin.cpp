/*
 * Shoots a hook on a rope, and where it sticks draws hand and hook together until the hook is
 * stowed. RunCycle drives each step in order: rope and distance, aim, release, pull, then the
 * timeout. OnCollisionEnter2D feeds that cycle by setting timeGrab and GrabCount, which RunCycle
 * and Pull count down. Stow ends it from three places: the timeout, a close hand, or contact with
 * an untagged object.
 */
#include "weapons/grappin.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "state/Tuned.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;
const Tuned<float> kRopeDepth{"weapons", "grappin", "ropeDepth", -2.0f};

void ShowShape(engine::GameObject* part, bool on) {
    if (!part) return;
    if (auto* shape = part->GetComponent<engine::Collider2D>()) shape->SetEnabled(on);
    if (auto* sprite = part->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(on);
}

engine::Rigidbody2D* BodyOf(engine::GameObject* part) {
    return part ? part->GetComponent<engine::Rigidbody2D>() : nullptr;
}

bool Sticks(const engine::GameObject& other) {
    for (const char* tag : {"mur", "rebond", "sol", "arme", "blue", "red"})
        if (other.CompareTag(tag)) return true;
    const int layer = other.layer();
    return layer == LayerByName::kSideTwoBody || layer == LayerByName::kSideOneBody || layer == 16;
}

}  // namespace

void grappin::Start() {
    // With no separate hook object, the weapon's own object serves as the hook, and its body
    // becomes rb before the base Start runs.
    if (!GrabShoot) GrabShoot = &gameObject();
    if (!rb) rb = BodyOf(GrabShoot.Get());
    RangedWeapon::Start();
    if (HeldByHuman()) MoveOneLevelUp();
    ShowShape(GrabShoot.Get(), false);
    if (engine::Rigidbody2D* hook = Hook()) hook->constraints = engine::RigidbodyConstraints2D::FreezeAll;
    if (engine::LineRenderer* rope = filDuGrappin.Get()) rope->SetEnabled(false);
    isGrab = true;
    if (Player* fighter = Wielder(); fighter && !bras) bras = fighter->Hand1;
}

engine::Rigidbody2D* grappin::Hook() const { return BodyOf(GrabShoot.Get()); }

void grappin::SetRope(engine::Vec2 hookEnd, engine::Vec2 handEnd) const {
    engine::LineRenderer* rope = filDuGrappin.Get();
    if (!rope) return;
    rope->SetPositionCount(2);
    rope->SetPosition(0, {hookEnd.x, hookEnd.y, kRopeDepth});
    rope->SetPosition(1, {handEnd.x, handEnd.y, kRopeDepth});
}

void grappin::RopeAtHook() const {
    if (engine::Rigidbody2D* hook = Hook()) SetRope(hook->position(), hook->position());
}

void grappin::RunCycle() {
    Cooldown -= 1;
    timeFirsAtt += 1;
    engine::Rigidbody2D* hook = Hook();
    engine::Rigidbody2D* hand = bras.Get();
    if (hook && hand) {
        SetRope(hook->position(), hand->position());
        // Pull and the collision handler both use this stored value, so it must be fresh before
        // Pull runs.
        Distance = engine::Vec2::Distance(hand->position(), hook->position());
    }
    const engine::Vec2 aim = Normalise(ReadAim());
    direction = aim;
    UpdateLastAim(aim);
    if (hook) hook->AddForce(aim * (speed * kStep));
    if (Cooldown <= 0) Trigger(aim);
    // A choice made while the hook is out is used up here without a second shot.
    if (directionChosen) {
        directionChosen = false;
        if (isGrab) Release();
        isGrab = false;
    }
    Pull(aim);
    if (timeGrab > 0) {
        const int before = timeGrab;
        timeGrab -= 1;
        // The hook is stowed as the counter goes from 2 to 1: a flight of 60 ends on the 59th
        // step, counting the launch step.
        if (before == 2) {
            DropPendingRelease();
            Stow();
        }
    }
}

void grappin::Release() {
    timeGrab = kFlightSteps;
    PlaySound(PowerAbility);
    engine::Rigidbody2D* hook = Hook();
    if (!hook) return;
    // Undoes the heavy drag a stuck hook was given, which would otherwise brake the new shot.
    hook->drag = 0.0f;
    hook->angularDrag = 1.0f;
    ShowShape(GrabStatic.Get(), false);
    ShowShape(GrabShoot.Get(), true);
    // Stow froze the hook, so it must be freed before the impulse can move it.
    hook->constraints = engine::RigidbodyConstraints2D::None;
    if (engine::GameObject* rest = GrabStatic.Get()) {
        hook->SetPosition(rest->transform().position().xy());
        hook->SetRotation(rest->transform().rotation());
    }
    hook->SetVelocity({});
    RopeAtHook();
    // With shoot at 20 the impulse is 24 times Power.
    hook->AddForce(Power * (shoot * 1.2f), engine::ForceMode2D::Impulse);
    if (engine::LineRenderer* rope = filDuGrappin.Get()) rope->SetEnabled(true);
}

// While the hook is stuck the hand is drawn along the rope (the scene's `speed` is negative), and
// a far hook is drawn back a little too; otherwise the stick swings the resting hook.
void grappin::Pull(engine::Vec2 aim) {
    // The count runs on below zero: Stow leaves 0, the next step makes it -1, and only a negative
    // count lets a contact start a new pull.
    GrabCount -= 1;
    if (GrabCount <= 0) {
        if (engine::Rigidbody2D* rest = BodyOf(GrabStatic.Get())) rest->AddForce(aim * (maniment * kStep));
        return;
    }
    if (isGrab) return;
    engine::Rigidbody2D* hook = Hook();
    engine::Rigidbody2D* hand = bras.Get();
    if (!hook || !hand || Distance <= 0.0f) return;
    const engine::Vec2 u = (hand->position() - hook->position()).Normalized();
    // The unit vector u points from hook to hand, so a negative speed moves the hand toward the
    // hook. At speed -40 and distance 10 the move is 40 × 2.3 × kStep, about 92 × kStep; the
    // logarithm makes the pull weaken as the gap closes.
    hand->MovePosition(hand->position() + u * (speed * std::log(Distance) * kStep));
    if (Distance > kHookFollowsAbove) hook->MovePosition(hook->position() + u * (-speed * 0.25f * kStep));
    // Distance dates from the start of this step, so the moves just made count in the next one.
    if (Distance < kStowDistance) Stow();
}

void grappin::DropPendingRelease() {
    // A choice still waiting would shoot the hook again in the next RunCycle after it is stowed.
    directionChosen = false;
    if (engine::Rigidbody2D* hook = Hook()) hook->SetVelocity({});
}

void grappin::Stow() {
    ShowShape(GrabStatic.Get(), true);
    if (engine::Rigidbody2D* hook = Hook()) hook->constraints = engine::RigidbodyConstraints2D::FreezeAll;
    ShowShape(GrabShoot.Get(), false);
    if (engine::LineRenderer* rope = filDuGrappin.Get()) rope->SetEnabled(false);
    isGrab = true;
    // Ends a running pull; the next Pull swings the resting hook instead.
    GrabCount = 0;
    RopeAtHook();
}

void grappin::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || isGrab) return;
    if (Sticks(*other)) {
        // Each sticking contact restarts the hold time, but the pull length is set only when no
        // pull is running.
        timeGrab = kStuckSteps;
        if (GrabCount < 0) {
            // The distance is rounded before it is multiplied: 3.4 units give 3 × 100 = 300 steps,
            // and under half a unit gives 0, so no pull follows.
            GrabCount = static_cast<int>(std::nearbyint(Distance)) * kPullStepsPerUnit;
            if (engine::Rigidbody2D* hook = Hook()) {
                // Strong drag keeps the hook close to where it struck while the hand is drawn in.
                hook->drag = 100.0f;
                hook->angularDrag = 50.0f;
            }
        }
        RopeAtHook();
    } else if (other->CompareTag("Untagged")) {
        // An object with another tag that does not stick leaves the hook in flight.
        DropPendingRelease();
        Stow();
    }
}

}  // namespace Tumblekin
