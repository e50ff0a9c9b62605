#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A deliberately independent WAV reader, so the checks do not trust the
// synthesiser's own writer: RIFF chunks are walked the way SDL_mixer does.
struct WavFile {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;

    // Throws std::runtime_error saying what is wrong with the bytes.
    static WavFile Parse(const std::vector<std::uint8_t>& bytes);
    static WavFile Load(const std::filesystem::path& path);

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
    double Peak() const;                                // 1 = full scale
    double Rms(std::size_t first, std::size_t count) const;
};
