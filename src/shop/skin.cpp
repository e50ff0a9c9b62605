/*
 * Registers the marker type skin during static initialisation, without fields.
 */
#include "shop/skin.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<skin> kskin("skin", [](auto&) {});

}  // namespace
}  // namespace Tumblekin
