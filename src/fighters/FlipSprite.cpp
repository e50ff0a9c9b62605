/*
 * Registers FlipSprite under its type name while static objects are being initialised.
 */
#include "fighters/FlipSprite.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<FlipSprite> kFlipSprite("FlipSprite");

}  // namespace
}  // namespace Tumblekin
