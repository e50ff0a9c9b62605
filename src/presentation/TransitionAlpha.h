#pragma once

#include <vector>

#include "presentation/BaseTween.h"
#include "presentation/EaseType.h"
#include "presentation/TransitionParams.h"
#include "presentation/TweenEvent.h"
#include "presentation/TweenType.h"

namespace Tumblekin {

// Fades an image, sprite, text or group. It follows game time, so fades of the
// arena freeze with the match when it is paused.
class TransitionAlpha : public BaseTween {
public:
    float from = 1.0f;
    float to = 0.0f;
    float duration = 1.0f;
    float delay = 0.0f;
    TweenType type = TweenType::Once;
    EaseType easing = EaseType::Linear;
    bool runOnStart = true;
    bool runOnEnable = true;
    bool oneTime = true;
    bool useDelayInLoop = false;
    TweenEvent completeAction;
    std::vector<TransitionParams> transitionParams;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    const char* TypeName() const override { return "TransitionAlpha"; }

    void startAnim(bool forward, int trIndex);
    void playForward() { startAnim(true, -1); }
    void playReverse() { startAnim(false, -1); }
    void resetAlphaToBegin();
    void resetAlphaToEnd();

    bool isRunning() const { return isRunning_; }

private:
    void BeginTransition();
    void Apply(float alpha);
    void EndRun(bool atTo);

    bool isRunning_ = false;
    float t_ = 0.0f;
    int dir_ = 1;
    TransitionParams currentParam_;
    bool removed_ = false;
};

}  // namespace Tumblekin
