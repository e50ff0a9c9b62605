/*
 * Matches each accessory's number against the choice; hidden ones are searched too, or they could
 * not be shown again.
 */
#include "weapons/SkinBleu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Tumblekin {

void SkinBleu::ShowChosen(int chosen) {
    for (SkinBleu* accessory : engine::Runtime::Get().FindObjectsOfType<SkinBleu>(true))
        accessory->gameObject().SetActive(accessory->num == chosen);
}

}  // namespace Tumblekin
