/*
 * Registers ArmeBleu during static initialisation, exposing its weapon number as a field.
 */
#include "weapons/ArmeBleu.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<ArmeBleu> kArmeBleu("ArmeBleu", [](auto& f) { f.Field("num", &ArmeBleu::num); });

}  // namespace

}  // namespace Tumblekin
