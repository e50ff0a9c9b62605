#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "presentation/BaseTween.h"
#include "presentation/EaseType.h"
#include "presentation/TransitionParams.h"
#include "presentation/TweenEvent.h"
#include "presentation/TweenType.h"

namespace Tumblekin {

// Turns an object between two angles about `Direction` (spinning rays, wobbling icons).
// With isEffectedByTimeScale off it keeps turning while the game is paused.
class TransitionRotate : public BaseTween {
public:
    float from = 0.0f;
    float to = 0.0f;
    engine::Vec3 Direction{0.0f, 0.0f, 1.0f};
    bool isEffectedByTimeScale = true;
    float duration = 1.0f;
    float delay = 0.0f;
    TweenType type = TweenType::Once;
    EaseType easing = EaseType::Linear;
    bool runOnStart = true;
    bool oneTime = true;
    bool useDelayInLoop = false;
    TweenEvent completeAction;
    std::vector<TransitionParams> transitionParams;

    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "TransitionRotate"; }

    void start(bool forward, int trIndex);
    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    void pause(bool p) { isRunning_ = !p; }
    void resetToBegin();
    void resetToEnd();

    bool isRunning() const { return isRunning_; }

private:
    void BeginTransition();
    void Apply(float angle);
    void EndRun(bool atTo);

    bool isRunning_ = false;
    float t_ = 0.0f;
    int dir_ = 1;
    TransitionParams currentParam_;
};

}  // namespace Tumblekin
