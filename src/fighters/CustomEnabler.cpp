#include "fighters/CustomEnabler.h"

#include "presentation/BaseTween.h"
#include "state/MatchState.h"

namespace Tumblekin {

void CustomEnabler::Update() {
    if (!MatchState::Current().Started()) return;
    BaseTween* animation = animator.Get();
    if (animation && !animation->enabled()) animation->SetEnabled(true);
}

}  // namespace Tumblekin
