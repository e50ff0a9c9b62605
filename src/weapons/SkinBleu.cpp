#include "weapons/SkinBleu.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<SkinBleu> kSkinBleu("SkinBleu", [](auto& f) { f.Field("num", &SkinBleu::num); });

}  // namespace

void SkinBleu::ShowChosen(int chosen) {
    for (SkinBleu* accessory : engine::Runtime::Get().FindObjectsOfType<SkinBleu>(true))
        accessory->gameObject().SetActive(accessory->num == chosen);
}

}  // namespace Tumblekin
