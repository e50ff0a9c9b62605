#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "presentation/BaseTween.h"
#include "presentation/EaseType.h"
#include "presentation/TransitionParams.h"
#include "presentation/TweenEvent.h"
#include "presentation/TweenType.h"

namespace Tumblekin {

// Grows or shrinks a panel between two scales. Like TransitionMove it runs on real
// time, so the pause and settings panels open and close while the match is frozen.
class TransitionScale : public BaseTween {
public:
    engine::Vec3 from;
    engine::Vec3 to;
    float duration = 1.0f;
    float delay = 0.0f;
    TweenType type = TweenType::Once;
    EaseType easing = EaseType::Linear;
    bool runOnStart = true;
    bool runOnEnable = true;
    bool oneTime = true;
    TweenEvent completeAction;
    std::vector<TransitionParams> transitionParams;
    bool transitionIsRunning = false;  // mirrors the running state each frame, for menus that wait on it

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    const char* TypeName() const override { return "TransitionScale"; }

    void start(bool forward, int trIndex);
    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    void stopPlaying();
    void resetPositionToBegin();
    void resetPositionToEnd();

    bool isRunning() const { return isRunning_; }

private:
    void BeginTransition();
    engine::Routine DelayRoutine();
    void Apply(engine::Vec3 scale);
    void EndRun(bool atTo);

    bool isRunning_ = false;
    float t_ = 0.0f;
    int dir_ = 1;
    TransitionParams currentParam_;
    bool removed_ = false;
};

}  // namespace Tumblekin
