#include "fighters/CustomEnabler.h"

#include "engine/assets/ComponentRegistry.h"
#include "match/CustomGameManager.h"
#include "presentation/BaseTween.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<CustomEnabler> kCustomEnabler(
    "CustomEnabler", [](auto& f) { f.Field("animator", &CustomEnabler::animator); });

}  // namespace

void CustomEnabler::Update() {
    CustomGameManager* manager = CustomGameManager::Existing();
    if (!manager || !manager->gameStarted) return;
    BaseTween* animation = animator.Get();
    if (animation && !animation->enabled()) animation->SetEnabled(true);
}

}  // namespace Tumblekin
