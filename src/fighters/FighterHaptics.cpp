/*
 * Passes the fighters' pop vibration straight on to Vibration.
 */
#include "fighters/FighterHaptics.h"

#include "audio/Vibration.h"

namespace Tumblekin {

void FighterHaptics::VibratePop() { Vibration::VibratePop(); }

}  // namespace Tumblekin
