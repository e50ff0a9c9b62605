/*
 * Registers the SoundMusic component under the name content files use.
 */
#include "audio/SoundMusic.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<SoundMusic> kSoundMusic("SoundMusic");

}  // namespace
}  // namespace Tumblekin
