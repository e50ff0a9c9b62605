/*
 * Finds the impact effect of a weapon, moves it under the wielder's root and optionally tunes its
 * push. Configure builds on Take, so both hand back the same object, or null when there is none.
 */
#include "weapons/ImpactEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "fighters/Player.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

engine::GameObject* ImpactEffect::Take(engine::GameObject& weapon) {
    engine::GameObject* effect = nullptr;
    CollisionWeapon* hits = weapon.GetComponentInChildren<CollisionWeapon>(true);
    if (hits) effect = hits->collision.Get();
    if (!effect) effect = CustomEffectsManager::ImpactEffect();
    if (!effect) return nullptr;
    // Stored back so that an effect from the registry is the one the hit model uses, and the next
    // Take finds it here first.
    if (hits) hits->collision = effect;
    if (Player* wielder = weapon.GetComponentInParent<Player>(true))
        effect->transform().SetParent(MeleeSpecials::FighterRoot(wielder), true);
    return effect;
}

engine::GameObject* ImpactEffect::Configure(engine::GameObject& weapon, float push, float radius) {
    engine::GameObject* effect = Take(weapon);
    if (!effect) return nullptr;
    // Field and circle are each optional; a missing one is skipped and the other is still set.
    if (auto* field = effect->GetComponent<engine::PointEffector2D>()) field->forceMagnitude = push;
    if (auto* circle = effect->GetComponent<engine::CircleCollider2D>()) circle->radius = radius;
    return effect;
}

}  // namespace Tumblekin
