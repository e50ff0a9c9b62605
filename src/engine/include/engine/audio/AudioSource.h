#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips on an object. Play() runs the source's own clip (restarting it);
// PlayOneShot() layers extra sounds that overlap and end by themselves.
// Playing state follows the clip's length on the real-time clock (the
// device keeps playing while the game is paused), so it is the same with a
// sound card and in headless runs.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // plays the clip whenever the source becomes enabled
    float pitch = 1.0f;       // stored; the mixer plays every clip at its own speed
    float spatialBlend = 0.0f;  // 0 flat, 1 positional (stored; the game is flat 2D)
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    std::string outputAudioMixerGroup;

    AudioSource();
    ~AudioSource() override;

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1.0f);
    void Stop();  // the clip and every one-shot
    void Pause();
    void UnPause();

    // True while the clip or a one-shot still sounds (not when paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip; 0 when stopped. Setting it seeks while playing.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "AudioSource"; }

    // Drops finished voices and passes volume and mute changes to the device
    // (the audio system calls it every frame).
    void SyncVoices();

    struct Voice;

private:
    friend class AudioSystem;
    void StartVoice(const std::shared_ptr<AudioClip>& voiceClip, float volumeScale, bool oneShot);
    void StopAllVoices();
    float VoiceVolume(const Voice& voice) const;

    std::vector<std::unique_ptr<Voice>> voices_;
    bool paused_ = false;
};

}  // namespace engine
