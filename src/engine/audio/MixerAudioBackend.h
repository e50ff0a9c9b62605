#pragma once

#include <map>
#include <string>
#include <vector>

#include "AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// The sound device through SDL2_mixer: one mixer channel per voice.
class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False (with `error`) when the device cannot be opened.
    bool Open(int channelCount, std::string& error);

    int Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int handle) override;
    void SetPaused(int handle, bool paused) override;
    void SetVolume(int handle, float volume) override;

private:
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(int handle) const;

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // by file; a file that failed to load maps to null
    std::vector<int> handleOnChannel_;
    int nextHandle_ = 1;
};

}  // namespace engine
