/*
 * Registers the component type under "meteore", with a callback that does nothing.
 */
#include "match/meteore.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<meteore> kMeteore("meteore", [](auto&) {});

}  // namespace
}  // namespace Tumblekin
