/*
 * Chooses the backend that all sources play through and gives the rest of the program static
 * access to master volume, the play log and the voices now sounding. The state lives in
 * AudioRuntime, so it outlasts an AudioSystem; construction and destruction only swap the backend
 * under it. EndFrame must run each frame, as it is what sweeps finished voices and applies volume
 * changes.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "AudioRuntime.h"
#include "AudioVoice.h"
#include "MixerAudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

AudioRuntime& Audio() { return AudioRuntime::Get(); }

}  // namespace

// Handles belong to the backend that gave them out. A new mixer counts from 1 again, so an old
// handle 3 could match a new sound; 0 matches none. This runs before each backend swap, and the
// voices keep their clock positions.
void AudioSystem::ForgetVoiceHandles() {
    for (AudioSource* source : Audio().sources()) {
        for (auto& voice : source->voices_) voice->handle = 0;
    }
}

AudioSystem::AudioSystem(Backend backend) : backend_(backend) {
    ForgetVoiceHandles();
    if (backend == Backend::Mixer) {
        auto mixer = std::make_unique<MixerAudioBackend>();
        std::string error;
        if (mixer->Open(kChannelCount, error)) {
            Audio().UseBackend(std::move(mixer));
            return;
        }
        // The unopened mixer is dropped here and the silent backend takes over, with backend_
        // corrected to match.
        Log::Warning("Audio: " + error + "; playing silently");
        backend_ = Backend::Null;
    }
    Audio().UseBackend(nullptr);
}

AudioSystem::~AudioSystem() {
    ForgetVoiceHandles();
    Audio().UseBackend(nullptr);
}

void AudioSystem::EndFrame() {
    for (AudioSource* source : Audio().sources()) source->SyncVoices();
}

void AudioSystem::SetMasterVolume(float volume) { Audio().masterVolume = std::clamp(volume, 0.0f, 1.0f); }

float AudioSystem::MasterVolume() { return Audio().masterVolume; }

const std::vector<AudioPlayRecord>& AudioSystem::PlayLog() { return Audio().playLog(); }

int AudioSystem::PlayCount(const std::string& clipName) { return Audio().PlayCount(clipName); }

void AudioSystem::ClearPlayLog() { Audio().ClearPlayLog(); }

std::vector<AudioVoiceInfo> AudioSystem::ActiveVoices() {
    std::vector<AudioVoiceInfo> result;
    const double now = Audio().Now();
    for (AudioSource* source : Audio().sources()) {
        for (const auto& voice : source->voices_) {
            const bool looping = !voice->oneShot && source->loop;
            // A finished voice stays in the list until the next SyncVoices, so it is filtered out
            // here.
            if (voice->Finished(now, looping)) continue;
            AudioVoiceInfo info;
            info.clipName = voice->clip->name();
            info.objectName = source->gameObject().name;
            info.effectiveVolume = source->VoiceVolume(*voice);
            info.time = static_cast<float>(voice->Position(now, looping));
            info.oneShot = voice->oneShot;
            info.paused = voice->paused;
            result.push_back(std::move(info));
        }
    }
    return result;
}

void AudioSystem::Reset() {
    Audio().masterVolume = 1.0f;
    Audio().ClearPlayLog();
}

}  // namespace engine
