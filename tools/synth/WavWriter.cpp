/*
 * Turns a SampleBuffer into a complete WAV file image in memory and saves it to disk. Encode lays
 * down a 44-byte header and then passes each sample through Quantise, while Write calls Encode and
 * streams the resulting bytes out. The sizes in the header are computed from the sample count
 * beforehand, so they must agree with what the loop appends.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace Tumblekin::Synth {

namespace {

void PutText(std::vector<std::uint8_t>& bytes, const char* text)
{
    // Copies exactly four characters and no terminator, so a tag must be four long; "fmt " needs
    // its trailing space.
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(text[i]));
    }
}

// Written byte by byte so the file is little-endian on any host.
void PutLittle(std::vector<std::uint8_t>& bytes, std::uint32_t value, int width)
{
    // Lowest byte first: 44100 is 0xAC44, so at width 4 it becomes 44 AC 00 00.
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
    }
}

}  // namespace

std::int16_t WavWriter::Quantise(float sample)
{
    // Without the clamp, a sample of 1.5 would scale to about 49150 and not fit in 16 bits.
    // Scaling by 32767 keeps the range symmetric, from -32767 to 32767.
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

std::vector<std::uint8_t> WavWriter::Encode(const SampleBuffer& buffer)
{
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bitsPerSample = 16;
    const std::uint32_t rate = static_cast<std::uint32_t>(buffer.SampleRate());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buffer.Size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    PutText(bytes, "RIFF");
    // Counts everything after this field: 36 remaining header bytes plus the samples.
    PutLittle(bytes, 36 + dataBytes, 4);
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    PutLittle(bytes, 16, 4);
    PutLittle(bytes, 1, 2);  // integer PCM
    PutLittle(bytes, channels, 2);
    PutLittle(bytes, rate, 4);
    // Bytes per second, 88200 for 44100 Hz; the next field is the bytes per frame, 2.
    PutLittle(bytes, rate * channels * bitsPerSample / 8, 4);
    PutLittle(bytes, channels * bitsPerSample / 8, 2);
    PutLittle(bytes, bitsPerSample, 2);
    PutText(bytes, "data");
    PutLittle(bytes, dataBytes, 4);
    for (float sample : buffer.Samples()) {
        // The unsigned cast keeps the two's complement bits, so -32767 becomes 0x8001 and is
        // stored as 01 80.
        PutLittle(bytes, static_cast<std::uint16_t>(Quantise(sample)), 2);
    }
    return bytes;
}

void WavWriter::Write(const std::filesystem::path& path, const SampleBuffer& buffer)
{
    // Encoded before the file is opened, so a failure here leaves an existing file untouched.
    const std::vector<std::uint8_t> bytes = Encode(buffer);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string() + " for writing");
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("failed while writing " + path.string());
    }
}

}  // namespace Tumblekin::Synth
