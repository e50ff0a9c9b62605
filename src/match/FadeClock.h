#pragma once

namespace Tumblekin {

// Counts the opacity steps a screen fade owes, on real time. The fades cover scene changes,
// and the arena stands frozen (game speed 0) until the first touch, so a fade that counted game
// steps would stay black over a waiting arena. One step lasts a physics step of real time; a
// long frame (a scene load) owes at most a few steps, so the fade stays visible after it.
class FadeClock {
public:
    // Length of one fade step. Units: real seconds.
    static constexpr double kStepSeconds = 0.02;
    // Most steps a single long frame may owe.
    static constexpr int kMostStepsPerFrame = 3;

    // The whole steps due after `realSeconds` more of real time.
    int StepsDue(double realSeconds);

private:
    double owed_ = 0.0;
};

}  // namespace Tumblekin
