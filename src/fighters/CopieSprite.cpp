/*
 * Matches its own renderer's enabled state to the other's isVisible() on every update, if both
 * exist.
 */
#include "fighters/CopieSprite.h"

#include "engine/render/SpriteRenderer.h"

namespace Tumblekin {

void CopieSprite::Update() {
    auto* own = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* copied = SpriteCopie.Get();
    if (own && copied) own->SetEnabled(copied->isVisible());
}

}  // namespace Tumblekin
