/*
 * Counts the coin label up to a new amount over real time. UpdateText stores the target and starts
 * the Count routine, which shows ValueAt's number once a frame. Because endCash is shared,
 * overlapping counts all end on the newest amount.
 */
#include "presentation/CashCountAnimator.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/UIText.h"

namespace Tumblekin {

void CashCountAnimator::UpdateText(int newEndCash) { UpdateText(newEndCash, 0.0f); }

void CashCountAnimator::UpdateText(int newEndCash, float delay) {
    endCash = newEndCash;
    StartCoroutine(Count(delay));
}

int CashCountAnimator::ValueAt(float elapsed) const {
    // A duration of zero or less counts as finished, which also avoids dividing by zero. From 0 to
    // 250 over 2 seconds, 0.5 seconds gives 62.5, shown as 62.
    const double progress = duration > 0 ? std::clamp(static_cast<double>(elapsed) / duration, 0.0, 1.0) : 1.0;
    // Truncation toward zero, so a count never shows a coin the player does not have yet.
    return static_cast<int>(startCash + progress * (static_cast<double>(endCash) - startCash));
}

engine::Routine CashCountAnimator::Count(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    float elapsed = 0.0f;
    while (elapsed < static_cast<float>(duration)) {
        Show(ValueAt(elapsed));
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
    }
    // The last frame seldom lands exactly on the duration, so the target is shown explicitly.
    Show(endCash);
}

void CashCountAnimator::Show(int value) {
    if (engine::UIText* label = text.Get()) label->SetText(std::to_string(value));
}

}  // namespace Tumblekin
