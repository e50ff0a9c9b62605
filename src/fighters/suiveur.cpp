/*
 * Closes part of the gap to Joueur in each physics step, with x and y handled separately: at speed
 * 10 and a 0.02 s step, a fifth of what remains.
 */
#include "fighters/suiveur.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tumblekin {

void suiveur::FixedUpdate() {
    engine::GameObject* followed = Joueur.Get();
    if (!followed) return;
    const engine::Vec3 own = transform().position();
    const engine::Vec3 target = followed->transform().position();
    xpos = speed * (target.x - own.x);
    ypos = speed * (delay + target.y - own.y);
    const float step = engine::Time::deltaTime();
    transform().Translate({xpos * step, 0.0f});
    transform().Translate({0.0f, ypos * step});
}

}  // namespace Tumblekin
