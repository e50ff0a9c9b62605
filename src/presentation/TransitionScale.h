#pragma once

#include "engine/core/Math.h"
#include "presentation/BaseTween.h"

namespace Tumblekin {

// Grows or shrinks a panel between two scales. Like TransitionMove it runs on real
// time, so the pause and settings panels open and close while the match is frozen.
class TransitionScale : public BaseTween {
public:
    // Local scale at the start of a run. Units: scale factor.
    engine::Vec3 from;
    // Local scale at the end of a run. Units: scale factor.
    engine::Vec3 to;
    bool transitionIsRunning = false;  // mirrors the running state each frame, for menus that wait on it

    void OnEnable() override;
    void Update() override;
    const char* TypeName() const override { return "TransitionScale"; }

    void start(bool forward, int trIndex) { Run(forward, trIndex); }
    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    void stopPlaying();
    void resetPositionToBegin();
    void resetPositionToEnd();

private:
    float FrameTime() const override;
    void ShowAt(float t) override;
    void ShowEnd(bool atTo) override { Apply(atTo ? to : from); }
    bool ResetsWhenDisabled() const override { return true; }
    void PrepareStart() override { StopAllCoroutines(); }
    void StartAfterDelay() override { StartCoroutine(RealtimeDelayRoutine()); }
    void Apply(engine::Vec3 scale);
};

}  // namespace Tumblekin
