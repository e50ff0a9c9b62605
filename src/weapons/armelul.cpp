/*
 * Registers armelul by name with an empty description, as it has no fields.
 */
#include "weapons/armelul.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<armelul> karmelul("armelul", [](auto&) {});

}  // namespace

}  // namespace Tumblekin
