/*
 * Keeps a fighter's face in step with its state and health. Each change goes through
 * ChangeCurrentState, which shows a face and restarts the timer that calls ResetState, which in
 * turn picks the next state from the health bar. Win and Lose end this loop.
 */
#include "fighters/CustomRagdollState.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "fighters/Player.h"
#include "fighters/barre.h"

namespace Tumblekin {

void CustomRagdollState::Start() {
    ChangeCurrentState(EmotionalState::Neutral);
    // Replaces the short delay that ChangeCurrentState has just scheduled, so the first health
    // check comes after kResetRepeatSeconds.
    CancelInvoke();
    ScheduleResets(kResetRepeatSeconds);
}

void CustomRagdollState::ChangeCurrentState(EmotionalState state) {
    if (IsFinal(currentState)) return;
    currentState = state;
    try {
        ShowFaceOf(state);
    } catch (const std::exception& fault) {
        engine::Log::Warning(std::string("CustomRagdollState: ") + fault.what());
    }
    // Without the cancel, timers would pile up with every change. As ResetState also comes through
    // here, checks normally follow at the 1 second delay; the 7 second repeat matters only when
    // ResetState finds no health bar.
    CancelInvoke();
    ScheduleResets(kResetAfterChangeSeconds);
}

void CustomRagdollState::ShowFaceOf(EmotionalState state) {
    for (const Expressions& entry : expressions) {
        if (entry.state != state) continue;
        // An empty set, like a missing one, leaves the previous face showing.
        if (entry.expressions.empty()) return;
        if (engine::GameObject* shown = lastExpression.Get()) shown->SetActive(false);
        const int pick = engine::Random::Of(engine::Random::Stream::Ui).Range(0, static_cast<int>(entry.expressions.size()));
        lastExpression = entry.expressions.at(static_cast<size_t>(pick));
        if (engine::GameObject* face = lastExpression.Get()) face->SetActive(true);
        return;
    }
}

void CustomRagdollState::ScheduleResets(float firstDelaySeconds) {
    if (IsFinal(currentState)) return;
    InvokeRepeating([this] { ResetState(); }, firstDelaySeconds, kResetRepeatSeconds);
}

void CustomRagdollState::ResetState() {
    if (IsFinal(currentState)) return;
    Player* fighter = GetComponentInParent<Player>(true);
    barre* bar = fighter ? fighter->healthBar.Get() : nullptr;
    if (!bar) return;
    ChangeCurrentState(bar->Hp < kLowHealth ? EmotionalState::LowHealth : EmotionalState::Neutral);
}

}  // namespace Tumblekin
