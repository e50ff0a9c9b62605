#include "shop/TipManager.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "state/StoreKeys.h"

namespace Tumblekin {

void TipManager::Start() {
    currentTipIndex_ = engine::Prefs::GetInt(StoreKeys::CurrentTipIndex, 0);
    // A stored index outside the list (the list got shorter) shows no tip this time.
    for (size_t i = 0; i < tips.size(); ++i)
        if (engine::GameObject* tip = tips[i].Get()) tip->SetActive(static_cast<int>(i) == currentTipIndex_);
    const int count = static_cast<int>(tips.size());
    if (count == 0) return;  // nothing to rotate through
    const int next = ((currentTipIndex_ + 1) % count + count) % count;
    engine::Prefs::SetInt(StoreKeys::CurrentTipIndex, next);
}

}  // namespace Tumblekin
