#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound asset. Content fields of type std::shared_ptr<AudioClip> load by
// name: "audio/ui_click" is assets/audio/ui_click.wav (or .ogg). The length
// is read from the file itself, so playing state and the music loop work
// without an audio device; the sound device's backend loads the samples
// when the clip first plays.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file, float lengthSeconds, int frequency, int channels);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }  // empty for made-up clips
    float length() const { return lengthSeconds_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    // Loads (or returns the cached) clip by asset name. Null with `error`
    // naming the file and what is wrong when it is missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& assetName, std::string& error);
    // A clip with no file, only a length (tests, placeholders); plays silently.
    static std::shared_ptr<AudioClip> Silent(std::string name, float lengthSeconds);

    // The folder holding audio/..., scenes/... (the --assets folder); "assets" by default.
    static void SetAssetsRoot(std::filesystem::path root);
    static const std::filesystem::path& assetsRoot();
    static void ClearCache();

private:
    std::string name_;
    std::filesystem::path file_;
    float lengthSeconds_;
    int frequency_;
    int channels_;
};

// Reads the length and format of a sound file from its headers.
struct AudioFileInfo {
    float lengthSeconds = 0.0f;
    int frequency = 0;
    int channels = 0;
};
// WAV (RIFF PCM/float) and Ogg Vorbis. False with `error` describing the fault.
bool ReadAudioFileInfo(const std::filesystem::path& file, AudioFileInfo& info, std::string& error);

}  // namespace engine
