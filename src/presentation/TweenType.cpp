/*
 * Registers the TweenType names with their numbers, which must match the enum's own values.
 */
#include "presentation/TweenType.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const bool kTweenTypeRegistered = [] {
    engine::RegisterEnum<TweenType>("TweenType", {{"Once", 0}, {"Loop", 1}, {"PingPong", 2}});
    return true;
}();

}  // namespace
}  // namespace Tumblekin
