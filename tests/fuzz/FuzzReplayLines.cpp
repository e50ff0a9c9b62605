// Recorded sessions are files a player may be handed: any bytes, line by line, through the
// recording reader, and every line it accepts written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/RecordingLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        std::string error;
        if (auto entry = engine::RecordingLine::Parse(line, error)) {
            std::string again;
            engine::RecordingLine::Parse(engine::RecordingLine::Format(*entry), again);
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return 0;
}
