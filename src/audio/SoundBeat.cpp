/*
 * Stops the linked source when this component is disabled, if one is set.
 */
#include "audio/SoundBeat.h"

#include "engine/audio/AudioSource.h"

namespace Tumblekin {

void SoundBeat::OnDisable() {
    if (engine::AudioSource* playing = source.Get()) playing->Stop();
}

}  // namespace Tumblekin
