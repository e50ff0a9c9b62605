/*
 * Makes the latest controller to wake the side's shared instance.
 */
#include "fighters/CustomExpressionPlayer.h"


namespace Tumblekin {

void CustomExpressionPlayer::Awake() { instance = this; }

}  // namespace Tumblekin
