#pragma once

namespace Tumblekin {

// The fighters' one door to vibration.
// TODO(audio helper): route VibratePop to the game's `Vibration::VibratePop()` once that class
// exists (it checks the vibration switch); until then a defeat gives no vibration.
class FighterHaptics {
public:
    FighterHaptics() = delete;
    static void VibratePop();
};

}  // namespace Tumblekin
