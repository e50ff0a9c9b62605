#pragma once

#include <vector>

namespace engine {

// Short vibrations. On the desktop they become a rumble of the first gamepad
// that supports it; without one nothing happens. Every request is recorded so
// tests can check what the game asked for.
struct HapticsRequest {
    int milliseconds = 0;
    float lowFrequency = 0.0f;   // 0..1 strength of the heavy motor
    float highFrequency = 0.0f;  // 0..1 strength of the light motor
    bool delivered = false;      // a gamepad took it
};

class Haptics {
public:
    // Both motors at full strength.
    static void Vibrate(int milliseconds);
    static void Rumble(float lowFrequency, float highFrequency, int milliseconds);
    static bool HasRumble();

    static const std::vector<HapticsRequest>& Requests();
    static void ClearRequests();
};

}  // namespace engine
