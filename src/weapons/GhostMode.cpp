#include "weapons/GhostMode.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

void Paint(engine::GameObject& fighter, float alpha, int layer, bool skipWeapons) {
    for (engine::SpriteRenderer* sprite : fighter.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::GameObject& object = sprite->gameObject();
        if (skipWeapons && object.CompareTag("arme")) continue;
        sprite->color = sprite->color.WithAlpha(alpha);
        object.SetLayer(layer);
    }
}

}  // namespace

void GhostMode::Enter(engine::GameObject& fighter, float alpha, bool skipWeapons) {
    Paint(fighter, alpha, kPassThroughLayer, skipWeapons);
}

void GhostMode::Leave(engine::GameObject& fighter, bool sideTwo, bool skipWeapons) {
    Paint(fighter, 1.0f, sideTwo ? LayerByName::kSideTwoBody : LayerByName::kSideOneBody, skipWeapons);
}

}  // namespace Tumblekin
