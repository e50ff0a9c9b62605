/*
 * Books its object's destruction at start, so `lifeTime` must be set before then.
 */
#include "weapons/TimeToLive.h"

#include "engine/core/Runtime.h"

namespace Tumblekin {

void TimeToLive::Start() { engine::Destroy(&gameObject(), lifeTime); }

}  // namespace Tumblekin
