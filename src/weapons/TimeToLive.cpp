#include "weapons/TimeToLive.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TimeToLive> kTimeToLive("TimeToLive", [](auto& f) {
    f.Field("lifeTime", &TimeToLive::lifeTime);
});

}  // namespace

void TimeToLive::Start() { engine::Destroy(&gameObject(), lifeTime); }

}  // namespace Tumblekin
