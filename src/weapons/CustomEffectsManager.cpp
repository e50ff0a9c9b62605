/*
 * Publishes the scene's registry through a shared handle, and on destruction clears the handle
 * only if it still points to this registry.
 */
#include "weapons/CustomEffectsManager.h"

#include "engine/core/GameObject.h"

namespace Tumblekin {

void CustomEffectsManager::Awake() { instance = this; }

void CustomEffectsManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

engine::GameObject* CustomEffectsManager::ImpactEffect() {
    CustomEffectsManager* registry = instance.Get();
    return registry ? registry->collision.Get() : nullptr;
}

}  // namespace Tumblekin
