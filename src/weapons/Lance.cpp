#include "weapons/Lance.h"

#include "engine/core/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

void Lance::Start() {
    WeaponBase::Start();
    // The lance swings with its own strength.
    maniment = speed;
    if (!JointManche) JointManche = GetComponent<engine::HingeJoint2D>();
    if (HeldByHuman()) MoveOneLevelUp();
}

void Lance::PerformSpecial() {
    yoyoPower = 30;
    MeleeSpecials::Paint(ImageIsReady.Get(), engine::Color::White());
    MeleeSpecials::FreezeRotation(rb.Get(), true);
    // The hand keeps its grip point while the shaft slides through it.
    if (engine::HingeJoint2D* grip = JointManche.Get()) grip->autoConfigureConnectedAnchor = false;
}

void Lance::TimedEffects() {
    engine::HingeJoint2D* grip = JointManche.Get();
    if (Cooldown > kThrustUntil) {
        if (grip) Thrust(*grip);
    } else if (Cooldown == kThrustUntil) {
        if (grip) grip->anchor = {0.0f, kRearmostAnchor};
        MeleeSpecials::ClearConstraints(rb.Get());
    }
}

// Sliding the grip point up the shaft pushes the point out; sliding it back draws the lance in.
void Lance::Thrust(engine::HingeJoint2D& grip) {
    engine::Vec2 anchor{0.0f, grip.anchor.y};
    if (AvantArriere) {
        anchor.y += NewAnchorSpeed / -1.5f;
        avant = false;
    } else {
        anchor.y += NewAnchorSpeed;
        if (engine::Rigidbody2D* body = rb.Get()) body->AddForce(Power * (5.0f * speed * engine::Time::kFixedDeltaTime));
        if (!avant) PlaySound(PowerAbilityThrust);
        avant = true;
    }
    if (anchor.y > kFrontmostAnchor) AvantArriere = true;
    if (anchor.y < kRearmostAnchor) AvantArriere = false;
    grip.anchor = anchor;
}

}  // namespace Tumblekin
