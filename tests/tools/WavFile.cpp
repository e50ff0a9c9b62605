/*
 * Turns the bytes of a 16-bit WAV into header fields and samples, and measures the level of those
 * samples. Load reads a whole file and passes it to Parse, which walks the chunks and takes its
 * numbers through a bounds-checked little-endian reader. The fmt chunk has to come before data,
 * because the sample width must be known by then. Malformed input ends in a std::runtime_error, to
 * which Load adds the path. Samples stay in file order, so with several channels the level
 * functions see them interleaved.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Puts the lowest byte first: the bytes 44 AC (hex) give 68 + 172 x 256 = 44100. Width may be at
// most 4, the size of the result.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int width)
{
    if (at + static_cast<std::size_t>(width) > bytes.size()) {
        throw std::runtime_error("WAV data ends inside a header field at byte " + std::to_string(at));
    }
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

// Too few bytes count as no match rather than an error, so empty input is reported as not being a
// RIFF/WAVE file.
bool TagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag)
{
    return at + 4 <= bytes.size() && std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

WavFile WavFile::Parse(const std::vector<std::uint8_t>& bytes)
{
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        throw std::runtime_error("not a RIFF/WAVE file");
    }
    WavFile wav;
    bool sawFormat = false;
    bool sawData = false;
    std::size_t cursor = 12;
    // A chunk header takes 8 bytes, so a shorter remainder at the end is ignored. Chunks with
    // other tags are stepped over.
    while (cursor + 8 <= bytes.size()) {
        const std::uint32_t size = Little(bytes, cursor + 4, 4);
        const std::size_t body = cursor + 8;
        if (body + size > bytes.size()) {
            throw std::runtime_error("chunk at byte " + std::to_string(cursor) + " runs past the end of the file");
        }
        if (TagAt(bytes, cursor, "fmt ")) {
            wav.formatTag = static_cast<int>(Little(bytes, body, 2));
            wav.channels = static_cast<int>(Little(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
            // Offset 14 skips the byte rate and block alignment fields, which are not read.
            wav.bitsPerSample = static_cast<int>(Little(bytes, body + 14, 2));
            sawFormat = true;
        } else if (TagAt(bytes, cursor, "data")) {
            if (!sawFormat || wav.bitsPerSample != 16) {
                throw std::runtime_error("data chunk before a 16-bit fmt chunk");
            }
            // An odd last byte is dropped: a size of 5 yields two samples. The cast restores the
            // sign, so 49152 becomes -16384.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(Little(bytes, body + i, 2)));
            }
            sawData = true;
        }
        cursor = body + size + (size % 2);  // chunks are padded to even length
    }
    if (!sawFormat || !sawData) {
        throw std::runtime_error(sawFormat ? "no data chunk" : "no fmt chunk");
    }
    return wav;
}

WavFile WavFile::Load(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string());
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    try {
        return Parse(bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

double WavFile::Peak() const
{
    int peak = 0;
    for (std::int16_t sample : samples) {
        // Widening to int first lets -32768 become 32768, which does not fit in 16 bits. That
        // sample gives a peak of exactly 1.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak / 32768.0;
}

// first and count are in samples, not seconds. A range running past the end is cut short, and an
// empty one gives 0 instead of dividing by zero. A steady 16384 gives 0.5.
double WavFile::Rms(std::size_t first, std::size_t count) const
{
    const std::size_t end = std::min(samples.size(), first + count);
    if (end <= first) {
        return 0.0;
    }
    double sum = 0.0;
    for (std::size_t i = first; i < end; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(end - first)) / 32768.0;
}
