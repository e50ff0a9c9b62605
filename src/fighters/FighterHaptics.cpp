#include "fighters/FighterHaptics.h"

namespace Tumblekin {

// TODO(audio helper): Vibration::VibratePop();
void FighterHaptics::VibratePop() {}

}  // namespace Tumblekin
