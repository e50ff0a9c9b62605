/*
 * Registers the Sound component under the name content files use.
 */
#include "audio/Sound.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<Sound> kSound("Sound");

}  // namespace
}  // namespace Tumblekin
