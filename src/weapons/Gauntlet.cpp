/*
 * Drives a pair of gloves through arming, a dash, the launch of two fists and the gloves' return.
 * Each step of a started match reads the aim, arms or releases the special, or counts the cooldown
 * down, and then advances the special. PerformSpecial only loads UltTime; RunUlt does the work
 * over the following counts, so the two counters run side by side.
 */
#include "weapons/Gauntlet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ImpactEffect.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;

void SwitchShapes(engine::GameObject* object, bool on) {
    if (!object) return;
    // Only shapes on the object itself are switched, not those on its children.
    for (engine::Collider2D* shape : object->GetComponents<engine::Collider2D>()) shape->SetEnabled(on);
}

void SwitchSprite(engine::SpriteRenderer* sprite, bool on) {
    if (sprite) sprite->SetEnabled(on);
}

}  // namespace

void Gauntlet::Start() {
    WeaponBase::Start();
    Player* fighter = Wielder();
    EffectObjects::MakeSibling(PunchJet1.Get(), transform());
    EffectObjects::MakeSibling(PunchJet2.Get(), transform());
    if (fighter) AutreMain = fighter->Hand2;
    ImpactEffect::Configure(gameObject(), kImpactPush, kImpactRadius);
    if (engine::HingeJoint2D* grab = BoomGrab.Get()) grab->SetEnabled(true);
    if (engine::HingeJoint2D* other = otherGlove.Get()) {
        EffectObjects::MakeSibling(&other->gameObject(), transform());
        MeleeSpecials::AttachToLimb(*other, fighter ? fighter->Hand2.Get() : nullptr);
    }
    if (fighter) Directionplayer = fighter->playerDirection;
}

void Gauntlet::TakeRegistryEffects() {
    CustomEffectsManager* registry = MeleeSpecials::Registry();
    if (!registry) return;
    // Only empty handles are filled, so a fist that is already assigned stays.
    if (!PunchJet1) PunchJet1 = registry->GloveProjectile1;
    if (!PunchJet2) PunchJet2 = registry->GloveProjectile2;
}

void Gauntlet::FixedUpdate() {
    if (!MatchStarted()) return;
    GloveStep();
}

engine::GameObject* Gauntlet::OtherGloveObject() const {
    engine::Rigidbody2D* other = AutreGloves.Get();
    return other ? &other->gameObject() : nullptr;
}

// The gloves arm one step earlier than the other weapons (at a cooldown of 1), and their cooldown
// stands still in the step of a release.
void Gauntlet::GloveStep() {
    timeFirsAtt += 1;
    PlayerDirection* steering = Directionplayer.Get();
    // This runs before direction is overwritten, so the hand follows the aim of the step before.
    if (engine::Rigidbody2D* hand = AutreMain.Get(); hand && steering && steering->ColTime > 0)
        hand->MovePosition(hand->position() + direction * (speedMain / 1.7f * kStep));
    const engine::Vec2 aim = Normalise(ReadAim());
    direction = aim;
    UpdateLastAim(aim);
    if (Cooldown <= 1) {
        Trigger(aim);
        if (directionChosen) PaintGloves({0, 0, 0, 1});
    }
    if (directionChosen) {
        FireIfChosen();
    } else if (Cooldown > 0) {
        Cooldown -= 1;
        // The white paint comes once, on the count from 2 to 1, which is also the value that lets
        // Trigger run in the next step.
        if (Cooldown == 1) PaintGloves(engine::Color::White());
    }
    RunUlt();
}

void Gauntlet::PerformSpecial() { UltTime = kUltSteps; }

void Gauntlet::RunUlt() {
    if (UltTime <= 0) return;
    // The dash tests the count before the decrement, the launch and return test it after. From 150
    // the dash covers 150 down to 122, which is 29 steps; the step from 121 to 120 does neither,
    // and the next one launches at 119.
    const int before = UltTime;
    UltTime -= 1;
    if (before > kDashAbove) {
        if (engine::Rigidbody2D* other = AutreGloves.Get()) other->MovePosition(other->position() + Power * (speed * kStep));
        // This glove is the slower one: at the default speed it moves at 500 units per second and
        // the other at 600.
        if (engine::Rigidbody2D* glove = rb.Get()) glove->MovePosition(glove->position() + Power * (speed / 1.2f * kStep));
        MeleeSpecials::Show(Propulse1, true);
        MeleeSpecials::Show(Propulse2, true);
    }
    if (UltTime == kLaunchAt) LaunchFists();
    if (UltTime == kBackAt) ShowGloves(true);
}

void Gauntlet::LaunchFists() {
    // Only pictures and shapes are switched off. The glove object stays active, so its steps go on
    // counting UltTime down to the value that brings the gloves back.
    ShowGloves(false);
    MeleeSpecials::Show(Propulse1, false);
    MeleeSpecials::Show(Propulse2, false);
    const float angle = MeleeSpecials::AimAngle(Power) + 90.0f;
    engine::GameObject* other = OtherGloveObject();
    // Without another glove the second fist starts from this one.
    const std::pair<engine::GameObject*, const engine::Transform*> fists[] = {
        {PunchJet1.Get(), &transform()}, {PunchJet2.Get(), other ? &other->transform() : &transform()}};
    for (auto [jet, from] : fists) {
        if (!jet) continue;
        // A fist still active from an earlier launch is switched off, placed and switched on
        // again, so it starts afresh from the glove; the impulse comes last, once it is in place
        // and active.
        jet->SetActive(false);
        jet->transform().SetPositionAndRotation(from->position().xy(), angle);
        jet->SetActive(true);
        MeleeSpecials::Impulse(jet, Power * kLaunchImpulse);
    }
}

void Gauntlet::ShowGloves(bool shown) {
    SwitchSprite(GetComponent<engine::SpriteRenderer>(), shown);
    SwitchSprite(imageGant.Get(), shown);
    SwitchShapes(&gameObject(), shown);
    SwitchSprite(autreImageGant.Get(), shown);
    SwitchShapes(OtherGloveObject(), shown);
}

void Gauntlet::PaintGloves(engine::Color colour) {
    MeleeSpecials::Paint(imageGant.Get(), colour);
    MeleeSpecials::Paint(autreImageGant.Get(), colour);
}

}  // namespace Tumblekin
