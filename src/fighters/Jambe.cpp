/*
 * Drives one thigh per physics step: rotate the body, set the knee's limits, then advance the
 * gait. The two thighs are coupled, since each reads the other's sampled angle and may overwrite
 * its state. The swing direction chosen at the end of one step is first used by the rotation of
 * the next.
 */
#include "fighters/Jambe.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/FighterHinge.h"
#include "fighters/PlayerDirection.h"
#include "state/Tuned.h"

namespace Tumblekin {
namespace {

// Sideways aim beyond which the knee bends the way of travel, and beyond which the thighs reverse.
const Tuned<float> kKneeAim{"fighters", "Jambe", "kneeAim", 0.1f};
const Tuned<float> kStrideAim{"fighters", "Jambe", "strideAim", 0.4f};
const Tuned<float> kStrideAngle{"fighters", "Jambe", "strideAngle", 45.0f};

}  // namespace

void Jambe::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    if (engine::GameObject* other = jambe2.Get()) autrejambe = other->GetComponent<Jambe>();
    if (engine::GameObject* steering = DirectionBras.Get()) BrasMove = steering->GetComponent<PlayerDirection>();
}

void Jambe::FixedUpdate() {
    engine::GameObject* foot = pied.Get();
    engine::HingeJoint2D* knee = foot ? foot->GetComponent<engine::HingeJoint2D>() : nullptr;
    // LimitFoot dereferences the foot and its hinge unchecked, so this return has to come first.
    if (!knee) return;
    engine::Rigidbody2D* body = rb.Get();
    if (!body) return;

    const engine::HingeJoint2D* hip = GetComponent<engine::HingeJoint2D>();
    const float ownAngle = hip ? FighterHinge::Angle(*hip) : 0.0f;
    anglejambe = ownAngle;

    // At 400 degrees per second and a 0.02 s step, this turns the thigh 8 degrees.
    body->MoveRotation(body->rotation() + revSpeed * direction * engine::Time::deltaTime());

    const engine::Vec2 aim = BrasMove ? BrasMove->direction : engine::Vec2{};
    LimitFoot(aim, WeaponMoove);
    StepGait(ownAngle, aim, WeaponMoove);
}

// Rightward aim is tested first, so it wins when the two aims disagree. A small non-zero aim, such
// as 0.05, matches no branch and keeps the previous limits.
void Jambe::LimitFoot(engine::Vec2 aim, engine::Vec2 weaponAim) {
    engine::HingeJoint2D* knee = pied->GetComponent<engine::HingeJoint2D>();
    if (aim.x > kKneeAim || weaponAim.x > kKneeAim) {
        FighterHinge::SetLimits(*knee, 0.0f, 90.0f);
    } else if (aim.x < -kKneeAim || weaponAim.x < -kKneeAim) {
        FighterHinge::SetLimits(*knee, -90.0f, 0.0f);
    }
    // Standing still: the knees lock slightly bent, opposite for the two gait states.
    if (aim.x == 0.0f && weaponAim.x == 0.0f) {
        if (state == 1) FighterHinge::SetLimits(*knee, -40.0f, 0.0f);
        if (state == 2) FighterHinge::SetLimits(*knee, 0.0f, 40.0f);
    }
}

void Jambe::StepGait(float ownAngle, engine::Vec2 aim, engine::Vec2 weaponAim) {
    Jambe* other = autrejambe.Get();
    const bool striding = std::fabs(aim.x) > kStrideAim || std::fabs(weaponAim.x) > kStrideAim;
    if (state == 2) {
        direction = 1.0f;
        time += 1;
        // Two thighs in the same phase would swing together, so the partner is forced into the
        // opposite one.
        if (time >= 3 && other && other->state == 2) other->state = 1;
        // With the 45 degree default, -50 here and 50 on the partner end this phase; without a
        // partner the phase never changes.
        if (striding && other && ownAngle < -kStrideAngle && other->anglejambe > kStrideAngle) {
            state = 1;
            time = 0;
        }
    } else if (state == 1) {
        direction = -1.0f;
        time += 1;
        if (time >= 3 && other && other->state == 1) other->state = 2;
        if (striding && other && ownAngle > kStrideAngle && other->anglejambe < -kStrideAngle) {
            state = 2;
            time = 0;
        }
    }
}

}  // namespace Tumblekin
