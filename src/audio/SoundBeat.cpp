#include "audio/SoundBeat.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<SoundBeat> kSoundBeat("SoundBeat",
                                                          [](auto& f) { f.Field("source", &SoundBeat::source); });

}  // namespace

void SoundBeat::OnDisable() {
    if (engine::AudioSource* playing = source.Get()) playing->Stop();
}

}  // namespace Tumblekin
