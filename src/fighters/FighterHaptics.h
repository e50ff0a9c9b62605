#pragma once

namespace Tumblekin {

// The fighters' one door to vibration: the game's haptics component, which checks the
// vibration switch itself.
class FighterHaptics {
public:
    FighterHaptics() = delete;
    static void VibratePop();
};

}  // namespace Tumblekin
