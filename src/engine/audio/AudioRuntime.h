#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AudioBackend.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

class AudioSource;

// What every audio source shares: the backend in use (the null one until an
// AudioSystem installs a device), master volume, the play log and the live sources.
class AudioRuntime {
public:
    static AudioRuntime& Get();

    AudioBackend& backend() { return *backend_; }
    // Null puts the silent backend back.
    void UseBackend(std::unique_ptr<AudioBackend> backend);

    double Now() const;  // the real-time clock the voices run on

    void AddSource(AudioSource* source);
    void RemoveSource(AudioSource* source);
    const std::vector<AudioSource*>& sources() const { return sources_; }

    void RecordPlay(AudioPlayRecord record);
    const std::vector<AudioPlayRecord>& playLog() const { return playLog_; }
    int PlayCount(const std::string& clipName) const;
    void ClearPlayLog();

    float masterVolume = 1.0f;

private:
    AudioRuntime();
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioPlayRecord> playLog_;
    std::map<std::string, int> playCounts_;
};

}  // namespace engine
