#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "presentation/BaseTween.h"
#include "presentation/EaseType.h"
#include "presentation/TransitionParams.h"
#include "presentation/TweenEvent.h"
#include "presentation/TweenType.h"

namespace Tumblekin {

// Shifts the whole colour of an image, sprite or text on game time.
class TransitionColor : public BaseTween {
public:
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();
    float duration = 1.0f;
    float delay = 0.0f;
    TweenType type = TweenType::Once;
    EaseType easing = EaseType::Linear;
    bool runOnStart = true;
    bool oneTime = true;
    TweenEvent completeAction;
    std::vector<TransitionParams> transitionParams;

    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "TransitionColor"; }

    void start(bool forward, int trIndex);
    void resetColorToBegining();
    void resetColorToEnd();

    bool isRunning() const { return isRunning_; }

private:
    void BeginTransition();
    void Apply(engine::Color colour);
    void EndRun(bool atTo);
    engine::Color ColourAt(float t) const;

    bool isRunning_ = false;
    float t_ = 0.0f;
    int dir_ = 1;
    TransitionParams currentParam_;
};

}  // namespace Tumblekin
