/*
 * Samples the fighter's aim on a timer, first after 0.7 s and then every 0.4 s, and mirrors the
 * sprite from the last non-zero aim, so letting go of the stick does not turn it.
 */
#include "fighters/SkinOrientation.h"

#include "engine/render/SpriteRenderer.h"
#include "fighters/PlayerDirection.h"

namespace Tumblekin {

void SkinOrientation::Start() {
    skin = GetComponent<engine::SpriteRenderer>();
    InvokeRepeating([this] { Face(); }, 0.7f, 0.4f);
}

void SkinOrientation::Face() {
    PlayerDirection* steering = dir.Get();
    if (steering && (steering->direction.x != 0.0f || steering->direction.y != 0.0f)) direction = steering->direction;
    engine::SpriteRenderer* sprite = skin.Get();
    if (!sprite) return;
    const float facing = direction.x * orientation;
    if (facing > 0.1f) sprite->flipX = false;
    if (facing < 0.1f) sprite->flipX = true;
}

}  // namespace Tumblekin
