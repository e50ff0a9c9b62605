/*
 * Registers ArmeRouge by name during static initialisation, exposing num as its single field.
 */
#include "weapons/ArmeRouge.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<ArmeRouge> kArmeRouge("ArmeRouge", [](auto& f) { f.Field("num", &ArmeRouge::num); });

}  // namespace

}  // namespace Tumblekin
