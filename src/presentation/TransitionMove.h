#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "presentation/BaseTween.h"
#include "presentation/EaseType.h"
#include "presentation/TransitionParams.h"
#include "presentation/TweenEvent.h"
#include "presentation/TweenType.h"

namespace engine {
class RectTransform;
}

namespace Tumblekin {

// Slides a layout rectangle between two anchored positions. Menus open and close
// with it while a match is paused, so it runs on real time (frame clock and delay).
class TransitionMove : public BaseTween {
public:
    engine::Vec2 from;
    engine::Vec2 to;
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

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    const char* TypeName() const override { return "TransitionMove"; }

    // trIndex picks a preset; -1 (or an index past the list) uses the fields above.
    void start(bool forward, int trIndex);
    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    void resetPositionToBegin();
    void resetPositionToEnd();

    bool isRunning() const { return isRunning_; }

private:
    void BeginTransition();
    engine::Routine DelayRoutine();
    void Apply(engine::Vec2 position);
    void EndRun(bool atTo);

    bool isRunning_ = false;
    engine::Handle<engine::RectTransform> rectTransform_;
    float t_ = 0.0f;
    int dir_ = 1;
    TransitionParams currentParam_;
    bool removed_ = false;
};

}  // namespace Tumblekin
