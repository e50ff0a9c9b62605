/*
 * Turns the gap to Joueur into a velocity and moves the camera by it along its own right and up
 * axes; without a Joueur it stays put and keeps the last velocities.
 */
#include "fighters/camerafollow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tumblekin {

void camerafollow::FixedUpdate() {
    engine::GameObject* followed = Joueur.Get();
    if (!followed) return;
    const engine::Vec3 own = transform().position();
    const engine::Vec3 target = followed->transform().position();
    xpos = (delay + (target.x - own.x)) * kChaseGain;
    ypos = (target.y - own.y) * kChaseGain;
    const float step = engine::Time::deltaTime();
    transform().Translate(transform().right() * (xpos * step));
    transform().Translate(transform().up() * (ypos * step));
}

}  // namespace Tumblekin
