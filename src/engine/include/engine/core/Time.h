#pragma once

namespace engine {

// Game time (scaled by the game speed) and real time. Read anywhere; the
// runtime advances it. Inside FixedUpdate, deltaTime() is the fixed step.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // 50 fixed steps per game second

    static float time();               // game seconds since start (fixed-step time inside FixedUpdate)
    static float deltaTime();          // game seconds of this frame, or the fixed step inside FixedUpdate
    static float unscaledTime();       // real seconds since start
    static float unscaledDeltaTime();  // real seconds of this frame
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime();          // game time of the last fixed step
    static float timeScale();
    static void SetTimeScale(float scale);  // 0 stops fixed steps and game-time timers
    static int frameCount();
    static long fixedStepCount();
    static bool inFixedTimeStep();
    static double realtimeSinceStartup();
};

}  // namespace engine
