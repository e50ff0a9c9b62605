/*
 * Registers the EaseType names and numbers during static initialisation, as a side effect of
 * setting a constant.
 */
#include "presentation/EaseType.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const bool kEaseTypeRegistered = [] {
    engine::RegisterEnum<EaseType>("EaseType", {{"Linear", 0}, {"EaseInQuad", 1}, {"EaseOutQuad", 2}});
    return true;
}();

}  // namespace
}  // namespace Tumblekin
