/*
 * Only switches accessories on, so a later call with another number leaves the earlier ones
 * showing.
 */
#include "weapons/SkinRouge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Tumblekin {

void SkinRouge::ShowChosen(int chosen) {
    for (SkinRouge* accessory : engine::Runtime::Get().FindObjectsOfType<SkinRouge>(true))
        if (accessory->num == chosen) accessory->gameObject().SetActive(true);
}

}  // namespace Tumblekin
