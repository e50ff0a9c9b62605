/*
 * Fades a fighter's sprites and moves their objects to one layer, then undoes both. Enter notes
 * each alpha and layer before overwriting it, and Leave writes the notes back and empties them, so
 * the two share the same lists and the ghost_ flag.
 */
#include "weapons/GhostMode.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tumblekin {

void GhostMode::Enter(engine::GameObject& fighter, float alpha, bool skipWeapons) {
    // Only the first entry records, since on a second one the sprites already carry the ghost's
    // alpha.
    const bool remember = !ghost_;
    ghost_ = true;
    for (engine::SpriteRenderer* sprite : fighter.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::GameObject& object = sprite->gameObject();
        if (skipWeapons && object.CompareTag("arme")) continue;
        if (remember) {
            sprites_.push_back({sprite, sprite->color.a});
            // A second sprite on the same object would find it on layer 20 already and record that
            // as its old layer.
            const bool seen = std::any_of(objects_.begin(), objects_.end(),
                                          [&object](const MovedObject& moved) { return moved.object == &object; });
            if (!seen) objects_.push_back({&object, object.layer()});
        }
        sprite->color = sprite->color.WithAlpha(alpha);
        object.SetLayer(kPassThroughLayer);
    }
}

void GhostMode::Leave() {
    if (!ghost_) return;
    for (const FadedSprite& faded : sprites_)
        if (engine::SpriteRenderer* sprite = faded.sprite.Get()) sprite->color = sprite->color.WithAlpha(faded.alpha);
    for (const MovedObject& moved : objects_)
        if (engine::GameObject* object = moved.object.Get()) object->SetLayer(moved.layer);
    sprites_.clear();
    objects_.clear();
    ghost_ = false;
}

}  // namespace Tumblekin
