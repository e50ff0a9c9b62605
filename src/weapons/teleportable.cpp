/*
 * Registers teleportable under its own name, with a setup callback that does nothing.
 */
#include "weapons/teleportable.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<teleportable> kTeleportable("teleportable", [](auto&) {});

}  // namespace
}  // namespace Tumblekin
