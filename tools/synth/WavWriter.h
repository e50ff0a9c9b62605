#pragma once

#include "SampleBuffer.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Tumblekin::Synth {

// 16-bit PCM mono RIFF/WAVE, the format SDL_mixer loads without codecs.
class WavWriter {
public:
    static std::vector<std::uint8_t> Encode(const SampleBuffer& buffer);
    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const std::filesystem::path& path, const SampleBuffer& buffer);
    static std::int16_t Quantise(float sample);
};

}  // namespace Tumblekin::Synth
