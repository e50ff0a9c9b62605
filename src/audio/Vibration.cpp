#include "audio/Vibration.h"

#include <iterator>

#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "state/CustomConstants.h"

namespace Tumblekin {

void Vibration::Init() {
    if (initialized) return;
    // On a phone the vibrator service and the one-shot effect class would be fetched
    // here; the desktop build reaches its rumble through the engine and needs nothing.
    initialized = true;
}

void Vibration::Tap(int milliseconds) {
    if (!CustomConstants::isVibrationOn) return;
    if (engine::Application::isMobilePlatform()) {
        VibrateAndroid(milliseconds);
        return;
    }
    engine::Haptics::Vibrate(milliseconds);
}

void Vibration::VibratePop() { Tap(kPopMilliseconds); }

void Vibration::VibratePeek() { Tap(kPeekMilliseconds); }

void Vibration::VibrateNope() {
    if (!CustomConstants::isVibrationOn) return;
    VibrateAndroid(std::vector<long>(std::begin(kNopePattern), std::end(kNopePattern)), -1);
}

// The phone paths: no vibrator service exists off the phone, so they stay silent.
void Vibration::VibrateIOS(ImpactFeedbackStyle) {}
void Vibration::VibrateIOS(NotificationFeedbackStyle) {}
void Vibration::VibrateIOS_SelectionChanged() {}
void Vibration::VibrateAndroid(long) {}
void Vibration::VibrateAndroid(const std::vector<long>&, int) {}
void Vibration::CancelAndroid() {}

bool Vibration::HasVibrator() { return engine::Application::isMobilePlatform(); }

void Vibration::Vibrate() {}

int Vibration::AndroidVersion() { return 0; }

}  // namespace Tumblekin
