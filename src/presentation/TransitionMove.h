#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "presentation/BaseTween.h"

namespace engine {
class RectTransform;
}

namespace Tumblekin {

// Slides a layout rectangle between two anchored positions. Menus open and close
// with it while a match is paused, so it runs on real time (frame clock and delay).
class TransitionMove : public BaseTween {
public:
    // Anchored position at the start of a run. Units: interface units.
    engine::Vec2 from;
    // Anchored position at the end of a run. Units: interface units.
    engine::Vec2 to;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    const char* TypeName() const override { return "TransitionMove"; }

    // trIndex picks a preset; -1 (or an index past the list) uses the fields above.
    void start(bool forward, int trIndex) { Run(forward, trIndex); }
    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    void resetPositionToBegin();
    void resetPositionToEnd();

private:
    float FrameTime() const override;
    void ShowAt(float t) override;
    void ShowEnd(bool atTo) override { Apply(atTo ? to : from); }
    bool ResetsWhenDisabled() const override { return true; }
    void PrepareStart() override;
    void StartAfterDelay() override;
    // Its delay routine already rests between runs.
    bool WaitsDelayEveryRun() const override { return false; }
    void Apply(engine::Vec2 position);

    engine::Handle<engine::RectTransform> rectTransform_;
};

}  // namespace Tumblekin
