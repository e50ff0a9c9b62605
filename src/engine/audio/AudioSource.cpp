/*
 * Plays clips for one source and keeps its sounds as a list of voices whose positions are worked
 * out from the real-time clock rather than asked of the backend. Play and PlayOneShot feed
 * StartVoice, which hands the clip to the shared backend, logs the play and stores the voice.
 * Pause and UnPause freeze and rebase the voices; SyncVoices, called from AudioSystem::EndFrame,
 * drops finished ones and passes on volume changes. The handle is a voice's link to the backend,
 * so a voice is stopped there before it is erased.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "AudioRuntime.h"
#include "AudioVoice.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

const ComponentRegistration<AudioSource> kAudioSource("AudioSource", [](auto& f) {
    f.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
});

AudioRuntime& Audio() { return AudioRuntime::Get(); }

}  // namespace

AudioSource::AudioSource() { Audio().AddSource(this); }

AudioSource::~AudioSource() {
    // Voices stop before the source leaves the runtime's list. That list holds plain pointers, so
    // it must not keep one to a dead source.
    StopAllVoices();
    Audio().RemoveSource(this);
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source (" + gameObject().name + ")");
        return;
    }
    // The source's own clip restarts; one-shots already sounding go on.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!(*it)->oneShot) {
            Audio().backend().Stop((*it)->handle);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // Lifts a pause before the new voice starts, because StartVoice would otherwise start it
    // paused. One-shots still held by the pause resume with it.
    UnPause();
    StartVoice(clip, 1.0f, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
    if (!oneShotClip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source (" + gameObject().name + ")");
        return;
    }
    StartVoice(oneShotClip, volumeScale, true);
}

void AudioSource::StartVoice(const std::shared_ptr<AudioClip>& voiceClip, float volumeScale, bool oneShot) {
    auto voice = std::make_unique<Voice>();
    voice->clip = voiceClip;
    voice->volumeScale = std::max(0.0f, volumeScale);
    voice->oneShot = oneShot;
    voice->startClock = Audio().Now();
    // Needs volumeScale set above. The value is remembered so that SyncVoices calls the backend
    // only when the wanted volume differs.
    voice->appliedVolume = VoiceVolume(*voice);
    // The mixer returns 0 when it has no chunk or no free channel. The voice is kept all the same
    // and runs its length on the clock, so isPlaying and time behave as if it sounded.
    voice->handle = Audio().backend().Start(*voiceClip, voice->appliedVolume, !oneShot && loop);
    if (paused_) {
        voice->paused = true;
        Audio().backend().SetPaused(voice->handle, true);
    }

    AudioPlayRecord record;
    record.clipName = voiceClip->name();
    record.objectName = gameObject().name;
    record.realTime = Audio().Now();
    record.gameTime = Time::time();
    // Master volume and mute are left out: volume 0.5 with scale 2 logs 1.0 even while muted.
    record.volume = std::clamp(volume, 0.0f, 1.0f) * voice->volumeScale;
    record.oneShot = oneShot;
    record.loop = !oneShot && loop;
    record.muted = mute;
    Audio().RecordPlay(std::move(record));
    voices_.push_back(std::move(voice));
}

void AudioSource::Stop() {
    StopAllVoices();
    paused_ = false;
}

void AudioSource::StopAllVoices() {
    for (auto& voice : voices_) Audio().backend().Stop(voice->handle);
    voices_.clear();
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    const double now = Audio().Now();
    for (auto& voice : voices_) {
        // Read before the paused flag goes up, since RawPosition then returns pausedPosition
        // instead of the running position.
        voice->pausedPosition = voice->RawPosition(now);
        voice->paused = true;
        Audio().backend().SetPaused(voice->handle, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    const double now = Audio().Now();
    for (auto& voice : voices_) {
        // Restarts the clock from the frozen position: paused at 2.5 s and resumed at clock 100,
        // the voice stands at 3.5 s when the clock reads 101.
        voice->startPosition = voice->pausedPosition;
        voice->startClock = now;
        voice->paused = false;
        Audio().backend().SetPaused(voice->handle, false);
    }
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const double now = Audio().Now();
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const auto& voice) { return !voice->Finished(now, !voice->oneShot && loop); });
}

float AudioSource::time() const {
    const double now = Audio().Now();
    for (const auto& voice : voices_) {
        if (!voice->oneShot && !voice->Finished(now, loop)) return static_cast<float>(voice->Position(now, loop));
    }
    return 0.0f;
}

void AudioSource::SetTime(float seconds) {
    const double now = Audio().Now();
    for (auto& voice : voices_) {
        if (voice->oneShot) continue;
        const double at = std::clamp(static_cast<double>(seconds), 0.0, voice->length());
        // Both are written because RawPosition reads pausedPosition while paused and startPosition
        // while running.
        voice->startPosition = at;
        voice->pausedPosition = at;
        voice->startClock = now;
    }
}

float AudioSource::VoiceVolume(const Voice& voice) const {
    if (mute) return 0.0f;
    // A scale above 1 can make up for a low volume: master 0.5, volume 0.8 and scale 2 give 0.8.
    // The product is then capped at 1.
    return std::clamp(Audio().masterVolume * std::clamp(volume, 0.0f, 1.0f) * voice.volumeScale, 0.0f, 1.0f);
}

void AudioSource::SyncVoices() {
    const double now = Audio().Now();
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = **it;
        const bool looping = !voice.oneShot && loop;
        if (voice.Finished(now, looping)) {
            Audio().backend().Stop(voice.handle);
            it = voices_.erase(it);
            continue;
        }
        // Fold a looping clip back to its current pass, so switching the loop
        // off lets that pass finish instead of ending at once.
        if (looping && !voice.paused) {
            // On a 10 s clip a raw position of 23 s becomes 3 s, with the clock restarted from
            // now.
            voice.startPosition = voice.Position(now, true);
            voice.startClock = now;
        }
        const float wanted = VoiceVolume(voice);
        if (wanted != voice.appliedVolume) {
            Audio().backend().SetVolume(voice.handle, wanted);
            voice.appliedVolume = wanted;
        }
        ++it;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
