#include "fighters/CustomEnabler.h"

#include "engine/assets/ComponentRegistry.h"
#include "presentation/BaseTween.h"
#include "state/MatchState.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<CustomEnabler> kCustomEnabler(
    "CustomEnabler", [](auto& f) { f.Field("animator", &CustomEnabler::animator); });

}  // namespace

void CustomEnabler::Update() {
    if (!MatchState::Current().Started()) return;
    BaseTween* animation = animator.Get();
    if (animation && !animation->enabled()) animation->SetEnabled(true);
}

}  // namespace Tumblekin
