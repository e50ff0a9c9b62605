#pragma once

#include <vector>

namespace Tumblekin {

// Short haptic taps. Every call checks the vibration switch first. The phone paths
// (the Android vibrator service, the iOS feedback styles) have no device to talk to
// on the desktop and do nothing there; on the desktop a pop and a peek become a
// short rumble of a connected gamepad instead.
class Vibration {
public:
    Vibration() = delete;

    enum class ImpactFeedbackStyle { Heavy = 0, Medium = 1, Light = 2, Rigid = 3, Soft = 4 };
    enum class NotificationFeedbackStyle { Error = 0, Success = 1, Warning = 2 };

    // Length of a pop. Units: milliseconds.
    static constexpr int kPopMilliseconds = 50;
    // Length of a peek. Units: milliseconds.
    static constexpr int kPeekMilliseconds = 100;
    // The Android pattern of the "nope" buzz: wait, buzz, wait, buzz (milliseconds).
    static constexpr long kNopePattern[4] = {3, 50, 50, 50};
    // One-shot effects exist from this Android API level on.
    static constexpr int kOneShotApiLevel = 26;

    // Set once haptics have been started by the game manager.
    static inline bool initialized = false;

    // Called once by the game manager when the main scene starts.
    static void Init();

    static void VibratePop();
    static void VibratePeek();
    static void VibrateNope();

    static void VibrateIOS(ImpactFeedbackStyle style);
    static void VibrateIOS(NotificationFeedbackStyle style);
    static void VibrateIOS_SelectionChanged();

    static void VibrateAndroid(long milliseconds);
    static void VibrateAndroid(const std::vector<long>& pattern, int repeat);
    static void CancelAndroid();

    static bool HasVibrator();
    static void Vibrate();
    // The Android API level; 0 off Android.
    static int AndroidVersion();

private:
    static void Tap(int milliseconds);
};

}  // namespace Tumblekin
