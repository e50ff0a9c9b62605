#pragma once

namespace engine {

class AudioClip;

// Where voices are heard. Handles name one started voice; an operation on a
// handle whose channel has since been reused does nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip; 0 when nothing is heard (no device, no samples, no free channel).
    virtual int Start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int handle) = 0;
    virtual void SetPaused(int handle, bool paused) = 0;
    virtual void SetVolume(int handle, float volume) = 0;
};

// Headless: nothing is heard; the sources keep their own playing state.
class NullAudioBackend : public AudioBackend {
public:
    int Start(const AudioClip&, float, bool) override { return 0; }
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
};

}  // namespace engine
