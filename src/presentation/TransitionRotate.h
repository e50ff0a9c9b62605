#pragma once

#include "engine/core/Math.h"
#include "presentation/BaseTween.h"

namespace Tumblekin {

// Turns an object between two angles about `Direction` (spinning rays, wobbling icons).
// With isEffectedByTimeScale off it keeps turning while the game is paused.
class TransitionRotate : public BaseTween {
public:
    float from = 0.0f;
    float to = 0.0f;
    engine::Vec3 Direction{0.0f, 0.0f, 1.0f};
    bool isEffectedByTimeScale = true;

    void Start() override;
    const char* TypeName() const override { return "TransitionRotate"; }

    void start(bool forward, int trIndex) { Run(forward, trIndex); }
    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    void pause(bool p) { isRunning_ = !p; }
    void resetToBegin();
    void resetToEnd();

private:
    float FrameTime() const override;
    void ShowAt(float t) override;
    void ShowEnd(bool atTo) override { Apply(atTo ? to : from); }
    void Apply(float angle);
};

}  // namespace Tumblekin
