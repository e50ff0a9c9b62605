/*
 * Registers the marker component under its type name with an empty setup function.
 */
#include "weapons/DestroyOnHit.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<DestroyOnHit> kDestroyOnHit("DestroyOnHit", [](auto&) {});

}  // namespace
}  // namespace Tumblekin
