/*
 * Works out channels, sample rate and length of a WAV or Ogg Vorbis file without decoding its
 * sound. ReadAudioFileInfo looks at the first four bytes and hands the open stream to ReadOgg or
 * ReadWav. Both fetch small pieces through ReadAt, which returns fewer bytes at the end of the
 * file, so they check sizes before using what they got.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// The top byte is widened first, because 128 or more shifted by 24 would not fit an int. The bytes
// 44 AC 00 00 (hex) give 44100.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t Le64(const unsigned char* p) { return Le32(p) | (uint64_t(Le32(p + 4)) << 32); }

// Reads `count` bytes at `offset` (fewer at the end of the file).
std::vector<unsigned char> ReadAt(std::ifstream& in, uint64_t offset, size_t count) {
    std::vector<unsigned char> bytes(count);
    // A read that hit the end leaves the stream in a failed state, and the next read would fail
    // without this.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return bytes;
}

// RIFF/WAVE: the "fmt " chunk gives the format, the "data" chunk's size the
// length. Chunks are walked by their headers; the samples are never read.
bool ReadWav(std::ifstream& in, uint64_t fileSize, AudioFileInfo& info, std::string& error) {
    std::vector<unsigned char> head = ReadAt(in, 0, 12);
    if (head.size() < 12 || std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    uint32_t blockAlign = 0;
    bool haveFormat = false;
    uint64_t at = 12;
    // A chunk header is 8 bytes: a four-letter id and the size of the body. The position is
    // 64-bit, so adding a 32-bit size doesn't wrap.
    while (at + 8 <= fileSize) {
        std::vector<unsigned char> chunk = ReadAt(in, at, 8);
        if (chunk.size() < 8) break;
        const uint32_t size = Le32(chunk.data() + 4);
        const uint64_t body = at + 8;
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            // Within the body, channels are at byte 2, the sample rate at 4 and the bytes per
            // frame at 12.
            std::vector<unsigned char> format = ReadAt(in, body, 16);
            if (size < 16 || format.size() < 16) {
                error = "the fmt chunk is truncated";
                return false;
            }
            info.channels = Le16(format.data() + 2);
            info.frequency = static_cast<int>(Le32(format.data() + 4));
            blockAlign = Le16(format.data() + 12);
            haveFormat = true;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // The byte count means nothing without the frame size, so the format must be known by
            // now.
            if (!haveFormat) {
                error = "the data chunk comes before the fmt chunk";
                return false;
            }
            if (info.channels <= 0 || info.frequency <= 0 || blockAlign == 0) {
                error = "the fmt chunk has no channels, sample rate or frame size";
                return false;
            }
            // A writer that never patched the size, or a cut-off copy: count what is there.
            const uint64_t bytes = std::min<uint64_t>(size, fileSize - std::min(body, fileSize));
            // With 4 bytes per frame at 44100 Hz, 176400 bytes are 44100 frames, or 1 second. The
            // integer division drops an incomplete last frame.
            info.lengthSeconds = static_cast<float>(double(bytes / blockAlign) / info.frequency);
            return true;
        }
        // A 5-byte body starting at 20 is followed by one padding byte, so the next header is at
        // 26.
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}

// Ogg Vorbis: the identification header (on the first page) gives the rate
// and channels; the last page's granule position is the number of sample frames.
bool ReadOgg(std::ifstream& in, uint64_t fileSize, AudioFileInfo& info, std::string& error) {
    static const unsigned char kVorbisId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    std::vector<unsigned char> first = ReadAt(in, 0, 4096);
    auto id = std::search(first.begin(), first.end(), std::begin(kVorbisId), std::end(kVorbisId));
    // The id takes 7 bytes, the version 4, the channel count 1 and the rate 4; all must be there
    // before they are read below.
    if (id == first.end() || static_cast<size_t>(first.end() - id) < 7 + 4 + 1 + 4) {
        error = "no Vorbis identification header";
        return false;
    }
    const unsigned char* header = &*id + 7;
    info.channels = header[4];
    info.frequency = static_cast<int>(Le32(header + 5));
    // An Ogg page is at most 65307 bytes long, so the last 64 KiB are enough to hold the start of
    // the last page.
    const uint64_t tailStart = fileSize > 65536 ? fileSize - 65536 : 0;
    std::vector<unsigned char> tail = ReadAt(in, tailStart, static_cast<size_t>(fileSize - tailStart));
    uint64_t granule = 0;
    // Searches backwards so that the last page is met first. Starting 27 bytes before the end, the
    // size of a fixed page header, keeps the granule read inside the buffer.
    for (size_t at = tail.size() >= 27 ? tail.size() - 27 : 0; tail.size() >= 27; --at) {
        if (std::memcmp(tail.data() + at, "OggS", 4) == 0) {
            granule = Le64(tail.data() + at + 6);
            break;
        }
        // at is unsigned, so the loop has to stop here before --at wraps around.
        if (at == 0) break;
    }
    // A granule of all ones marks a page on which no packet ends, so it tells no length.
    if (info.frequency <= 0 || info.channels <= 0 || granule == 0 || granule == ~uint64_t(0)) {
        error = "cannot tell the length of the Ogg stream";
        return false;
    }
    // 88200 frames at 44100 Hz are 2 seconds.
    info.lengthSeconds = static_cast<float>(double(granule) / info.frequency);
    return true;
}

}  // namespace

bool ReadAudioFileInfo(const std::filesystem::path& file, AudioFileInfo& info, std::string& error) {
    // Opened at the end so that tellg gives the file size; ReadAt seeks for itself.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    const auto fileSize = static_cast<uint64_t>(std::max<std::streamoff>(0, in.tellg()));
    info = AudioFileInfo{};
    std::string why;
    std::vector<unsigned char> magic = ReadAt(in, 0, 4);
    // Everything without the Ogg mark goes to ReadWav, which refuses what is not RIFF/WAVE with
    // its own message.
    const bool ogg = magic.size() == 4 && std::memcmp(magic.data(), "OggS", 4) == 0;
    bool ok = ogg ? ReadOgg(in, fileSize, info, why) : ReadWav(in, fileSize, info, why);
    if (!ok) error = file.string() + ": " + why;
    return ok;
}

}  // namespace engine
