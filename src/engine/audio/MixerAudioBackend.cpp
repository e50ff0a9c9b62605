/*
 * Plays voices on SDL_mixer channels and gives out integer handles for them. Start loads or reuses
 * the clip's chunk, takes a free channel and writes a fresh handle into that channel's slot; the
 * other calls look the handle up through ChannelOf and do nothing when it is no longer there. Open
 * must succeed first, or Start returns 0.
 */
#include "MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps 0..1 to the mixer's integer scale, whose maximum is 128: 0.5 gives 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool MixerAudioBackend::Open(int channelCount, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio could not start: ") + SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no sound device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const int channels = Mix_AllocateChannels(channelCount);
    handleOnChannel_.assign(static_cast<size_t>(channels), 0);
    open_ = true;
    return true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, so no channel is still playing from
    // released memory.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (clip.file().empty()) return nullptr;
    const std::string file = clip.file().string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Error("Audio: cannot load " + file + ": " + Mix_GetError());
    chunks_[file] = chunk;
    return chunk;
}

int MixerAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    if (!open_) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(handleOnChannel_.size())) return 0;  // every channel busy
    // The mixer keeps a channel's volume from one sound to the next, so it is set on every start.
    Mix_Volume(channel, MixVolume(volume));
    const int handle = nextHandle_++;
    // Replaces the handle of a sound that ended by itself. A late Stop with that old handle then
    // finds no channel and cannot cut off the new sound.
    handleOnChannel_[static_cast<size_t>(channel)] = handle;
    return handle;
}

int MixerAudioBackend::ChannelOf(int handle) const {
    // Free slots also hold 0, so without this test a voice that failed to start would match one of
    // them.
    if (handle == 0) return -1;
    for (size_t channel = 0; channel < handleOnChannel_.size(); ++channel) {
        if (handleOnChannel_[channel] == handle) return static_cast<int>(channel);
    }
    return -1;
}

void MixerAudioBackend::Stop(int handle) {
    const int channel = ChannelOf(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    handleOnChannel_[static_cast<size_t>(channel)] = 0;
}

void MixerAudioBackend::SetPaused(int handle, bool paused) {
    const int channel = ChannelOf(handle);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(int handle, float volume) {
    const int channel = ChannelOf(handle);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine
