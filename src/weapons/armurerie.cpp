/*
 * Registers armurerie by name; the empty lambda describes no content fields.
 */
#include "weapons/armurerie.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<armurerie> karmurerie("armurerie", [](auto&) {});

}  // namespace

}  // namespace Tumblekin
