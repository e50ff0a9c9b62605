#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/EaseType.h"
#include "presentation/TransitionParams.h"
#include "presentation/TweenEvent.h"
#include "presentation/TweenType.h"

namespace Tumblekin {

// The common root of the five menu tweens, so a menu can find "any tween" on an object.
// It runs one tween: t advances on the tween's clock, the eased value is shown, and at
// an end of the run PingPong turns round, Loop starts over and Once stops, the
// completion event fires and a one-time tween removes itself. A tween only says what it
// moves, on which clock, and how its delayed start waits.
class BaseTween : public engine::Component {
public:
    // Length of one run. Units: seconds (game or real, by the tween's clock).
    float duration = 1.0f;
    // Wait before a run begins. Units: seconds (game or real, by the tween's clock).
    float delay = 0.0f;
    // What happens at the end of a run: stop, start over, or turn round.
    TweenType type = TweenType::Once;
    // The curve between from and to.
    EaseType easing = EaseType::Linear;
    // Start by itself at its first start (when runOnEnable is off).
    bool runOnStart = true;
    // Start from the beginning each time the object is shown.
    bool runOnEnable = true;       // only the tweens that register it read it
    // Remove this tween after the first end of a run.
    bool oneTime = true;
    // Rest `delay` again after each end of a Loop or PingPong run.
    bool useDelayInLoop = false;   // only the tweens that register it read it
    // Actions and listeners run at each end of a run.
    TweenEvent completeAction;
    // Presets (length, wait, curve) a caller picks by index.
    std::vector<TransitionParams> transitionParams;

    void Update() override;
    void OnDisable() override;

    bool isRunning() const { return isRunning_; }

    // Registers the shared fields in the order the content files have always listed them;
    // runOnEnable and useDelayInLoop only for the tweens that read them.
    template <class Fields> static void DescribeRunFields(Fields& f, bool withRunOnEnable, bool withDelayInLoop);

protected:
    // Seconds the run moves on by this frame: game time, unless a tween says otherwise.
    virtual float FrameTime() const;
    // Shows the eased value `t` seconds into the current run.
    virtual void ShowAt(float t) = 0;
    // Shows `to` (or `from`) exactly, as the run snaps to it at its ends.
    virtual void ShowEnd(bool atTo) = 0;
    // A tween that falls back to `from` when it is hidden, unless it removed itself.
    virtual bool ResetsWhenDisabled() const { return false; }
    // Before a run begins: drops a pending delayed start.
    virtual void PrepareStart();
    // Lets the run begin once `delay` game seconds have passed.
    virtual void StartAfterDelay();
    // A repeating run that rests its delay again after each end (blink-then-rest).
    virtual bool WaitsDelayEveryRun() const { return useDelayInLoop; }

    // Runs forward from 0 or backward from the end with preset `trIndex`
    // (-1, or an index past the list, uses the tween's own fields).
    void Run(bool forward, int trIndex);
    // Runs with the tween's own fields, keeping t and the direction.
    void RunOwnFields();
    // Waits `delay` real seconds, then runs; with useDelayInLoop it keeps
    // alternating a rest of `delay` with a run of `duration`.
    engine::Routine RealtimeDelayRoutine();

    bool isRunning_ = false;
    float t_ = 0.0f;
    int dir_ = 1;
    TransitionParams currentParam_;

private:
    void BeginTransition();
    void EndRun(bool atTo);

    bool removed_ = false;
};

template <class Fields> void BaseTween::DescribeRunFields(Fields& f, bool withRunOnEnable, bool withDelayInLoop) {
    f.Field("duration", &BaseTween::duration)
        .Field("delay", &BaseTween::delay)
        .Field("type", &BaseTween::type)
        .Field("easing", &BaseTween::easing)
        .Field("runOnStart", &BaseTween::runOnStart);
    if (withRunOnEnable) f.Field("runOnEnable", &BaseTween::runOnEnable);
    f.Field("oneTime", &BaseTween::oneTime);
    if (withDelayInLoop) f.Field("useDelayInLoop", &BaseTween::useDelayInLoop);
    f.Field("completeAction", &BaseTween::completeAction).Field("transitionParams", &BaseTween::transitionParams);
}

}  // namespace Tumblekin
