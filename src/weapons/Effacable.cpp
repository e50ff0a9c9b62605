/*
 * Registers the marker component under its type name with an empty setup function.
 */
#include "weapons/Effacable.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<Effacable> kEffacable("Effacable", [](auto&) {});

}  // namespace

}  // namespace Tumblekin
