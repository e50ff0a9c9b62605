#pragma once

#include "engine/core/Math.h"
#include "presentation/BaseTween.h"

namespace Tumblekin {

// Turns an object between two angles about `Direction` (spinning rays, wobbling icons).
// With isEffectedByTimeScale off it keeps turning while the game is paused.
class TransitionRotate : public BaseTween {
public:
    // Angle at the start of a run. Units: degrees.
    float from = 0.0f;
    // Angle at the end of a run. Units: degrees.
    float to = 0.0f;
    // Axis of the turn; in this flat game only its z counts (it scales the angle).
    engine::Vec3 Direction{0.0f, 0.0f, 1.0f};
    // Follow game time (stops while paused); off, it turns on real time.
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
