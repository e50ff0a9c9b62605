/*
 * Registers AudioListener as a component under the name "AudioListener" during static
 * initialization.
 */
#include "engine/audio/AudioListener.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {
namespace {

const ComponentRegistration<AudioListener> kAudioListener("AudioListener");

}  // namespace
}  // namespace engine
