/*
 * Registers the fields of TransitionParams by name during static initialisation; the constant
 * exists only so that its initialiser runs the registration.
 */
#include "presentation/TransitionParams.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const bool kTransitionParamsRegistered = [] {
    engine::RegisterStruct<TransitionParams>("TransitionParams", [](auto& f) {
        f.Field("duration", &TransitionParams::duration)
            .Field("delay", &TransitionParams::delay)
            .Field("easing", &TransitionParams::easing);
    });
    return true;
}();

}  // namespace
}  // namespace Tumblekin
