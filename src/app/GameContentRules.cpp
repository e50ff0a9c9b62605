#include "app/GameContentRules.h"

#include <utility>

#include "shop/NoticeSpawner.h"
#include "match/DuelMatch.h"

namespace Tumblekin {

engine::PlacementRules GameContentRules::Placement(std::vector<std::string> startScenes) {
    engine::PlacementRules rules;
    rules.startScenes = std::move(startScenes);
    rules.loadedByCode = {DuelMatch::kMenuScene, DuelMatch::kDuelScene,
                          "templates/shop/" + std::string(NoticeSpawner::kNotEnoughCoins)};
    // Built in code: the advert facade's review component and the connectivity dialog's pause.
    rules.addedByCode = {"InappReviewManager", "InternetCheckDialogue"};
    // The face controllers of both sides are placed as CustomExpressionPlayer and CustomExpressionEnemy.
    rules.usedThroughDerived = {"CustomRagdollState"};
    return rules;
}

}  // namespace Tumblekin
