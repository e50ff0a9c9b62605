#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UIText;
}

namespace Tumblekin {

// The looping countdown of a survival map's HUD: it runs down from `totalTime` seconds, shows the
// time left as hours:minutes:seconds after its prefix, and starts over when it reaches zero.
class TimerText : public engine::Component {
public:
    const char* TypeName() const override { return "TimerText"; }

    std::string startingText;   // shown before the time, e.g. "TIME "
    float totalTime = 60.0f;    // seconds of one round of the countdown
    // Time left of the current round, counted down each frame. Units: game seconds.
    float timeRemaining = 60.0f;
    // The countdown runs only while this is set.
    bool timerIsRunning = false;
    // The label the time is written into.
    engine::Handle<engine::UIText> timeText;

    void Start() override;
    void Update() override;

    // What the label reads with `t` seconds left: one second is added before the seconds are cut
    // off, so a 60-second countdown reads 00:01:00 after its first frame and 00:00:01 at its end.
    static std::string Format(const std::string& prefix, float t);

private:
    void Show(float t);
};

}  // namespace Tumblekin
