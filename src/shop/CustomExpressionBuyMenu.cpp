#include "shop/CustomExpressionBuyMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Tumblekin {

// The engine stops this object's routines when it is disabled, so each enable runs one cycle.
void CustomExpressionBuyMenu::OnEnable() { StartCoroutine(Cycle()); }

engine::Routine CustomExpressionBuyMenu::Cycle() {
    for (;;) {
        ShowRandomExpression();
        co_await engine::WaitForSecondsRealtime(delay);
    }
}

void CustomExpressionBuyMenu::ShowRandomExpression() {
    if (engine::GameObject* shown = activeExpression_.Get()) shown->SetActive(false);
    activeExpression_ = nullptr;
    if (expressions.empty()) return;
    // The same face may come twice in a row.
    const int index = engine::Random::Range(0, static_cast<int>(expressions.size()));
    if (engine::GameObject* next = expressions[static_cast<size_t>(index)].Get()) {
        next->SetActive(true);
        activeExpression_ = next;
    }
}

}  // namespace Tumblekin
