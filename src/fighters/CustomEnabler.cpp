/*
 * Polls for the match start and enables the tween. Polling continues afterwards, so a tween
 * disabled during the match is switched on again.
 */
#include "fighters/CustomEnabler.h"

#include "match/CustomGameManager.h"
#include "presentation/BaseTween.h"

namespace Tumblekin {

void CustomEnabler::Update() {
    CustomGameManager* manager = CustomGameManager::Existing();
    if (!manager || !manager->gameStarted) return;
    BaseTween* animation = animator.Get();
    if (animation && !animation->enabled()) animation->SetEnabled(true);
}

}  // namespace Tumblekin
