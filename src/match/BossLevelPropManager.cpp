#include "match/BossLevelPropManager.h"

#include "engine/core/GameObject.h"
#include "state/CustomConstants.h"

namespace Tumblekin {

int BossLevelPropManager::ChooseDecoration() const {
    // A boss-mode match follows its own rotation; the duel ladder's boss levels follow theirs.
    int32_t& index = CustomConstants::IsBossLevel ? CustomConstants::BossLevelProp : CustomConstants::BossPropTwoPlayer;
    if (index < 0 || index >= static_cast<int32_t>(props.size())) index = 0;
    return index;
}

void BossLevelPropManager::Awake() {
    const int index = ChooseDecoration();
    if (props.empty()) return;
    if (engine::GameObject* decoration = props[static_cast<size_t>(index)].Get()) decoration->SetActive(true);
}

}  // namespace Tumblekin
