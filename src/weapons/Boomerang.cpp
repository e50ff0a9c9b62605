/*
 * Runs the boomerang as a cycle of hold, throw, flight and catch, with the enabled state of the
 * hand hinge as the one record of whether it is held. RunCycle pulls it toward the hand, reads the
 * aim, releases or catches, caps the speed and then counts the timers down. A strike in flight
 * moves it to the pass-through layer and starts two countdowns, one for getting its layer back and
 * one for a kick toward the hand. Start must record the grip and layer first, as Catch and
 * CountDownTimers restore them.
 */
#include "weapons/Boomerang.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/MeleeSpecials.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

const LayerByName& kSide1Body = LayerByName::kSideOneBody;
const LayerByName& kSide2Body = LayerByName::kSideTwoBody;

}  // namespace

void Boomerang::TakeRegistryEffects() {
    CustomEffectsManager* registry = CustomEffectsManager::instance.Get();
    engine::GameObject* effect = registry ? registry->explosionBoomerang.Get() : nullptr;
    if (!effect) return;
    explosion = effect;
    if (Player* fighter = Wielder()) effect->transform().SetParent(MeleeSpecials::FighterRoot(fighter), true);
}

void Boomerang::Start() {
    if (!BoomStat) BoomStat = GetComponent<CollisionWeapon>();
    if (!BoomGrab) BoomGrab = GetComponent<engine::HingeJoint2D>();
    RangedWeapon::Start();
    if (Player* fighter = Wielder(); fighter && !bras) bras = fighter->Hand1;
    // Read before a strike can move the boomerang to the pass-through layer, otherwise that layer
    // would be restored as its own.
    InitialLayer = gameObject().layer();
    if (engine::HingeJoint2D* grab = BoomGrab.Get()) grab->SetEnabled(true);
    // Where it sits in the hand, so that a caught boomerang goes back to the same grip.
    if (engine::Rigidbody2D* hand = bras.Get()) {
        // The grip is stored relative to the hand: with the hand at 30 degrees and the boomerang
        // at 120, holdRotation_ is 90, and a catch with the hand at 200 sets it to 290.
        holdOffset_ = hand->transform().InverseTransformPoint(transform().position().xy());
        holdRotation_ = transform().rotation() - hand->transform().rotation();
    }
}

// A boomerang without a hinge counts as flying, so RunCycle would not release it.
bool Boomerang::Held() const {
    const engine::HingeJoint2D* grab = BoomGrab.Get();
    return grab && grab->enabled();
}

engine::Vec2 Boomerang::ToHand() const {
    const engine::Rigidbody2D* hand = bras.Get();
    const engine::Rigidbody2D* body = rb.Get();
    // A missing hand or body gives a zero vector, hence no pull and a Distance of 0.
    if (!hand || !body) return {};
    return hand->position() - body->position();
}

void Boomerang::RunCycle() {
    timeFirsAtt += 1;
    const engine::Vec2 toHand = ToHand();
    Distance = toHand.Length();
    engine::Rigidbody2D* body = rb.Get();
    // The pull grows with the square of the distance: at the default strength it is 20 at 5 units
    // and 80 at 10. It also acts while the boomerang is held.
    if (body) body->AddForce(toHand * (retrunspeed * std::fabs(Distance / 5.0f)));

    const engine::Vec2 aim = Normalise(ReadAim());
    direction = aim;
    UpdateLastAim(aim);
    if (Held()) Trigger(aim);
    if (directionChosen) {
        // Cleared even in flight, so a direction chosen then does not cause a throw right after
        // the catch.
        directionChosen = false;
        if (Held()) Release();
    }
    if (!Held()) {
        timeToRetakeBoomerang += 1;
        // The step of the release already counts as 1, so with the default of 20 the earliest
        // catch is on the 21st step.
        if (timeToRetakeBoomerang > kCatchAfterSteps && Distance < kCatchDistance) Catch();
    }
    CapSpeed();
    CountDownTimers();
}

void Boomerang::Release() {
    PlaySound(PowerAbility);
    if (engine::HingeJoint2D* grab = BoomGrab.Get()) grab->SetEnabled(false);
    if (engine::Rigidbody2D* body = rb.Get()) {
        body->AddForce(Power * speed, engine::ForceMode2D::Impulse);
        body->AddTorque(speed * 5.0f, engine::ForceMode2D::Impulse);
    }
    // Drops a kick countdown left from the previous flight; after this a strike has to start a new
    // one.
    timeRecoverBoomerang = 0;
    SetHitNumbers(13.0f, 0.15f);
}

void Boomerang::Catch() {
    engine::Rigidbody2D* hand = bras.Get();
    engine::Rigidbody2D* body = rb.Get();
    if (hand && body) {
        // The boomerang is put back in its grip, at the hand's velocity and without spin, before
        // the hinge is enabled, so the joint does not have to pull it into place.
        body->SetPosition(hand->transform().TransformPoint(holdOffset_));
        body->SetRotation(hand->transform().rotation() + holdRotation_);
        body->SetVelocity(hand->velocity());
        body->SetAngularVelocity(0.0f);
    }
    if (engine::HingeJoint2D* grab = BoomGrab.Get()) grab->SetEnabled(true);
    timeToRetakeBoomerang = 0;
    SetHitNumbers(11.5f, 0.145f);
}

void Boomerang::SetHitNumbers(float clash, float damage) const {
    if (CollisionWeapon* hits = BoomStat.Get()) {
        hits->chocpowerWeapon = clash;
        hits->DAMAGE = damage;
    }
}

void Boomerang::CapSpeed() {
    engine::Rigidbody2D* body = rb.Get();
    if (!body) return;
    const engine::Vec2 velocity = body->velocity();
    Veloce = velocity.Length();
    // Scaling keeps the direction: a velocity of (60, 80) has length 100 and becomes (30, 40).
    // Veloce keeps the value from before the cap.
    if (Veloce > kMaxSpeed) body->SetVelocity(velocity * (kMaxSpeed / Veloce));
}

void Boomerang::CountDownTimers() {
    if (TimeRepear > 0) {
        const int before = TimeRepear;
        TimeRepear -= 1;
        // From 20, the layer comes back on the 18th count and is set again on the last two, which
        // changes nothing.
        if (before <= 3) gameObject().SetLayer(InitialLayer);
    }
    // The kick re-arms the timer before this step's count, so a far boomerang is kicked every 37 steps.
    if (timeRecoverBoomerang > 0) {
        if (timeRecoverBoomerang == 3) {
            engine::Log::Info("BOOMERANG RETOURNE");
            if (engine::Rigidbody2D* body = rb.Get())
                body->AddForce(ToHand() * (retrunspeed * 3.0f), engine::ForceMode2D::Impulse);
            // When it is already back in the hand the countdown is not renewed and runs out.
            if (!Held()) timeRecoverBoomerang = 40;
        }
        timeRecoverBoomerang -= 1;
    }
}

void Boomerang::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (Held()) return;
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    const int layer = other->layer();
    const bool fighter = layer == kSide1Body || layer == kSide2Body;
    const bool weapon = other->CompareTag("arme");
    if (!fighter && !weapon) return;
    gameObject().SetLayer(kPassThroughLayer);
    TimeRepear = 20;
    // The return kick comes when the countdown reads 3, so on the 78th count after hitting a
    // fighter and on the 38th after a weapon.
    timeRecoverBoomerang = fighter ? 80 : 40;
    // One blast object serves all contacts and ends up at the last one. The push toward the hand
    // is added per contact, so a weapon touching at two points pushes twice; at 10 units each push
    // is about 11.4.
    for (const engine::ContactPoint2D& contact : collision.contacts()) {
        EffectObjects::RestartAt(explosion.Get(), {contact.point.x, contact.point.y, 0.0f});
        if (!fighter)
            if (engine::Rigidbody2D* body = rb.Get())
                body->AddForce(ToHand() * (retrunspeed / 7.0f * std::fabs(Distance / 5.0f)),
                               engine::ForceMode2D::Impulse);
    }
}

}  // namespace Tumblekin
