/*
 * Registers the marker type skinPres during static initialisation, without any fields.
 */
#include "shop/skinPres.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<skinPres> kskinPres("skinPres", [](auto&) {});

}  // namespace
}  // namespace Tumblekin
