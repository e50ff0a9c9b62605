#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/EmotionalState.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// A fighter's face: shows one face object out of a set per emotional state. Win and Lose are
// final; the other faces are re-evaluated from the fighter's health every second.
class CustomRagdollState : public engine::Component {
public:
    const char* TypeName() const override { return "CustomRagdollState"; }

    struct Expressions {
        // The face this set of objects shows.
        EmotionalState state = EmotionalState::Neutral;
        // The face objects shown together for that state.
        std::vector<engine::Handle<engine::GameObject>> expressions;
    };

    // The face shown now.
    EmotionalState currentState = EmotionalState::Neutral;
    // The face sets, one entry per emotional state (template data).
    std::vector<Expressions> expressions;
    // Template flag for the opponents' face; nothing reads it.
    bool isEnemy = false;
    // The face object currently shown.
    engine::Handle<engine::GameObject> lastExpression;

    // How often the face is re-checked against the fighter's health. Units: game seconds.
    static inline const Tuned<float> kResetRepeatSeconds{"fighters", "CustomRagdollState", "resetRepeatSeconds", 7.0f};
    // Delay after a face change before the first re-check. Units: game seconds.
    static inline const Tuned<float> kResetAfterChangeSeconds{"fighters", "CustomRagdollState", "resetAfterChangeSeconds", 1.0f};
    // Health below which the face turns to LowHealth. Units: health-bar fraction.
    static inline const Tuned<float> kLowHealth{"fighters", "CustomRagdollState", "lowHealth", 0.3f};

    void Start() override;
    void ChangeCurrentState(EmotionalState state);
    void ResetState();

    static bool IsFinal(EmotionalState state) { return state == EmotionalState::Win || state == EmotionalState::Lose; }

private:
    void ShowFaceOf(EmotionalState state);
    void ScheduleResets(float firstDelaySeconds);
};

}  // namespace Tumblekin
