/*
 * Enabling this component activates the linked effect, which nothing here deactivates.
 */
#include "weapons/BombEffector.h"

#include "engine/core/GameObject.h"

namespace Tumblekin {

void BombEffector::OnEnable() {
    if (engine::GameObject* effect = Effet.Get()) effect->SetActive(true);
}

}  // namespace Tumblekin
