#include "fighters/DestroyInTime.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<DestroyInTime> kDestroyInTime("DestroyInTime", [](auto& f) {
    f.Field("time", &DestroyInTime::time).Field("timeToDesactive", &DestroyInTime::timeToDesactive);
});

}  // namespace

void DestroyInTime::OnEnable() { time = 0; }

void DestroyInTime::FixedUpdate() {
    time += 1;
    if (time < timeToDesactive) return;
    time = 0;
    gameObject().SetActive(false);
}

}  // namespace Tumblekin
