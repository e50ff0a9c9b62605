/*
 * Switches on the fighter's own weapons after a short delay, skipping handles that resolve to
 * nothing.
 */
#include "fighters/Player2.h"

#include "engine/core/GameObject.h"

namespace Tumblekin {

void Player2::Start() {
    Invoke([this] { ActivateWeapons(); }, 0.2f);
}

void Player2::ActivateWeapons() {
    for (auto& weapon : weaponsToActive)
        if (engine::GameObject* object = weapon.Get()) object->SetActive(true);
}

}  // namespace Tumblekin
