/*
 * Makes the latest controller to wake the side's shared instance.
 */
#include "fighters/CustomExpressionEnemy.h"


namespace Tumblekin {

void CustomExpressionEnemy::Awake() { instance = this; }

}  // namespace Tumblekin
