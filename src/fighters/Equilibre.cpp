/*
 * Turns a body with the speed worked out one step earlier, then samples its new rotation to set
 * the speed for the next step.
 */
#include "fighters/Equilibre.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tumblekin {

void Equilibre::Start() {
    rb2D = GetComponent<engine::Rigidbody2D>();
    equil = this;
}

void Equilibre::FixedUpdate() {
    engine::Rigidbody2D* body = rb2D.Get();
    if (!body) return;
    if (stun < 1.0f) {
        body->MoveRotation(body->rotation() + revSpeed * engine::Time::deltaTime());
    } else {
        // A stun of 3.2 falls to 2.0, then to about 0.91, so righting pauses for two steps.
        stun = (stun - 1.0f) / 1.1f;
    }
    rot = QuaternionZ(body->rotation());
    revSpeed = kRightingGain * rot;
}

float Equilibre::QuaternionZ(float degrees) {
    // 350 degrees becomes -10, giving about -0.087 and a small turn forward.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped <= -180.0f) wrapped += 360.0f;
    return std::sin(wrapped * 0.5f * engine::Mathf::Deg2Rad);
}

}  // namespace Tumblekin
