/*
 * Counts steps and deactivates the object at the limit: with 140, starting `time` at -60 gives 200
 * steps.
 */
#include "fighters/DestroyInTime.h"

#include "engine/core/GameObject.h"

namespace Tumblekin {

void DestroyInTime::OnEnable() { time = 0; }

void DestroyInTime::FixedUpdate() {
    time += 1;
    if (time < timeToDesactive) return;
    time = 0;
    gameObject().SetActive(false);
}

}  // namespace Tumblekin
