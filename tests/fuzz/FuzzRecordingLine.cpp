// A recording is a file anyone can edit or send with a bug report: any bytes as one line, and
// every line that reads must write back to a line that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/RecordingLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<engine::RecordingEntry> entry = engine::RecordingLine::Parse(text, error);
    if (!entry) return 0;
    const std::string written = engine::RecordingLine::Format(*entry);
    std::optional<engine::RecordingEntry> again = engine::RecordingLine::Parse(written, error);
    if (!again || engine::RecordingLine::Format(*again) != written) std::abort();
    return 0;
}
