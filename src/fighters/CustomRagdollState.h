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
        EmotionalState state = EmotionalState::Neutral;
        std::vector<engine::Handle<engine::GameObject>> expressions;
    };

    EmotionalState currentState = EmotionalState::Neutral;
    std::vector<Expressions> expressions;
    bool isEnemy = false;
    engine::Handle<engine::GameObject> lastExpression;

    static inline const Tuned<float> kResetRepeatSeconds{"fighters", "CustomRagdollState", "resetRepeatSeconds", 7.0f};
    static inline const Tuned<float> kResetAfterChangeSeconds{"fighters", "CustomRagdollState", "resetAfterChangeSeconds", 1.0f};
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
