/*
 * Draws a turning direction once, then rotates the object every physics step after a still period.
 */
#include "match/roundGo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tumblekin {

void roundGo::Start() {
    sens = engine::Random::Range(-5, 5);
    if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::FixedUpdate() {
    // Tested before counting: with 150 still steps, the 151st is the first to turn.
    if (time >= kStillSteps) transform().Rotate(turnSpeed);
    time += 1;
}

}  // namespace Tumblekin
