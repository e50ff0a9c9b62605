/*
 * Switches a linked push object on each time this component is enabled.
 */
#include "weapons/explsionActiveKnockBack.h"

#include "engine/core/GameObject.h"

namespace Tumblekin {

void explsionActiveKnockBack::OnEnable() {
    if (engine::GameObject* push = KnockBack.Get()) push->SetActive(true);
}

}  // namespace Tumblekin
