#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t Le64(const unsigned char* p) { return Le32(p) | (uint64_t(Le32(p + 4)) << 32); }

bool ReadAll(const std::filesystem::path& file, std::vector<unsigned char>& bytes, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// RIFF/WAVE: the "fmt " chunk gives the format, the "data" chunk's size the length.
bool ReadWav(const std::vector<unsigned char>& b, AudioFileInfo& info, std::string& error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    uint32_t blockAlign = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const unsigned char* chunk = b.data() + at;
        const uint32_t size = Le32(chunk + 4);
        const size_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > b.size()) {
                error = "the fmt chunk is truncated";
                return false;
            }
            info.channels = Le16(b.data() + body + 2);
            info.frequency = static_cast<int>(Le32(b.data() + body + 4));
            blockAlign = Le16(b.data() + body + 12);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the data chunk comes before the fmt chunk";
                return false;
            }
            if (info.channels <= 0 || info.frequency <= 0 || blockAlign == 0) {
                error = "the fmt chunk has no channels, sample rate or frame size";
                return false;
            }
            // A writer that never patched the size leaves it huge: count what is there.
            const size_t available = b.size() - std::min(body, b.size());
            const size_t bytes = std::min<size_t>(size, available);
            info.lengthSeconds = static_cast<float>(double(bytes / blockAlign) / info.frequency);
            return true;
        }
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}

// Ogg Vorbis: the identification header gives the rate and channels; the last
// page's granule position is the total number of sample frames.
bool ReadOgg(const std::vector<unsigned char>& b, AudioFileInfo& info, std::string& error) {
    static const unsigned char kVorbisId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto id = std::search(b.begin(), b.end(), std::begin(kVorbisId), std::end(kVorbisId));
    if (id == b.end() || static_cast<size_t>(b.end() - id) < 7 + 4 + 1 + 4) {
        error = "no Vorbis identification header";
        return false;
    }
    const unsigned char* header = &*id + 7;
    info.channels = header[4];
    info.frequency = static_cast<int>(Le32(header + 5));
    uint64_t granule = 0;
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (std::memcmp(b.data() + at, "OggS", 4) == 0) {
            granule = Le64(b.data() + at + 6);
            break;
        }
        if (at == 0) break;
    }
    if (info.frequency <= 0 || info.channels <= 0 || granule == 0 || granule == ~uint64_t(0)) {
        error = "cannot tell the length of the Ogg stream";
        return false;
    }
    info.lengthSeconds = static_cast<float>(double(granule) / info.frequency);
    return true;
}

}  // namespace

bool ReadAudioFileInfo(const std::filesystem::path& file, AudioFileInfo& info, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!ReadAll(file, bytes, error)) return false;
    info = AudioFileInfo{};
    std::string why;
    bool ok = bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0 ? ReadOgg(bytes, info, why)
                                                                                : ReadWav(bytes, info, why);
    if (!ok) error = file.string() + ": " + why;
    return ok;
}

}  // namespace engine
