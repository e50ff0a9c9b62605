/*
 * Registers the marker component under its type name, without describing any fields.
 */
#include "fighters/Articulation.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<Articulation> kArticulation("Articulation");

}  // namespace
}  // namespace Tumblekin
