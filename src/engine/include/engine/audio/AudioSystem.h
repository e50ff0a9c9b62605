#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

// One play request as the audio system saw it: what tests assert on
// ("the click played once"), with either backend.
struct AudioPlayRecord {
    std::string clipName;
    std::string objectName;  // the source's object
    double realTime = 0.0;   // Time::unscaledTime() when it started
    double gameTime = 0.0;   // Time::time() when it started
    float volume = 0.0f;     // source volume x one-shot scale (before master and mute)
    bool oneShot = false;
    bool loop = false;
    bool muted = false;
};

// What is sounding now (each voice of each source).
struct AudioVoiceInfo {
    std::string clipName;
    std::string objectName;
    float effectiveVolume = 0.0f;  // master x source volume x one-shot scale, 0 when muted
    float time = 0.0f;
    bool oneShot = false;
    bool paused = false;
};

// Audio output. The Mixer backend opens the sound device with SDL2_mixer; the
// Null backend opens nothing (headless, tests) but keeps every source's
// playing state and the play log exactly the same. Add it to the runtime.
class AudioSystem : public EngineSystem {
public:
    enum class Backend { Mixer, Null };
    static constexpr int kChannelCount = 32;

    // Falls back to Null (with a logged warning) when no device can be opened.
    explicit AudioSystem(Backend backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    Backend backend() const { return backend_; }
    int Order() const override { return SystemOrder::Audio; }
    void EndFrame() override;

    // 0..1, applied over every source (kept across systems and scene loads).
    static void SetMasterVolume(float volume);
    static float MasterVolume();

    static const std::vector<AudioPlayRecord>& PlayLog();
    static int PlayCount(const std::string& clipName);
    static void ClearPlayLog();
    static std::vector<AudioVoiceInfo> ActiveVoices();

    // Forgets master volume and the play log (tests).
    static void Reset();

private:
    static void ForgetVoiceHandles();  // voices started on one backend mean nothing to the next
    Backend backend_;
};

}  // namespace engine
