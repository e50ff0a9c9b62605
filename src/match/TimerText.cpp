/*
 * Counts time down once per frame and writes it to a label, refilling from totalTime when it runs
 * out.
 */
#include "match/TimerText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/UIText.h"

namespace Tumblekin {

void TimerText::Start() {
    timerIsRunning = true;
    timeRemaining = totalTime;
}

void TimerText::Update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine::Time::deltaTime();
        Show(timeRemaining);
    } else {
        // The refill takes a frame of its own that writes nothing, so the label keeps its last
        // text until the next frame.
        timeRemaining = totalTime;
    }
}

std::string TimerText::Format(const std::string& prefix, float t) {
    // With t = 3724.5, u is 3725.5: 1 hour, 2 minutes and 5.5 seconds cut to 5, shown as 01:02:05.
    const double u = static_cast<double>(t) + 1.0;
    const long long hours = static_cast<long long>(std::floor(u / 3600.0));
    const long long minutes = static_cast<long long>(std::floor(std::fmod(u, 3600.0) / 60.0));
    const long long seconds = static_cast<long long>(std::floor(std::fmod(u, 60.0)));
    char digits[48];
    std::snprintf(digits, sizeof digits, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return prefix + digits;
}

void TimerText::Show(float t) {
    if (engine::UIText* text = timeText.Get()) text->SetText(Format(startingText, t));
}

}  // namespace Tumblekin
