#include "weapons/SkinRouge.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<SkinRouge> kSkinRouge("SkinRouge", [](auto& f) {
    f.Field("num", &SkinRouge::num).Field("UnlockNum", &SkinRouge::UnlockNum).Field("Accessible", &SkinRouge::Accessible);
});

}  // namespace

void SkinRouge::ShowChosen(int chosen) {
    for (SkinRouge* accessory : engine::Runtime::Get().FindObjectsOfType<SkinRouge>(true))
        if (accessory->num == chosen) accessory->gameObject().SetActive(true);
}

}  // namespace Tumblekin
