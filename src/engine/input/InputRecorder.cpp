/*
 * Turns input events into lines of JSON text and appends them to a file that InputReplayer can
 * parse back. WriteFrame adds the line break and the file handling, while FormatFrame builds the
 * text alone and works without an open file.
 */
#include "InputRecorder.h"

#include <cstdio>

#include "KeyNames.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Number(float value) {
    char buffer[32];
    // Nine significant digits are enough to read back exactly the same float. The longest results,
    // such as -1.23456789e-38, take 15 characters and fit the buffer easily.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

std::string Point(Vec2 p) { return Number(p.x) + "," + Number(p.y); }

std::string FormatEvent(const InputEvent& e) {
    using Type = InputEvent::Type;
    const std::string id = std::to_string(e.id);
    switch (e.type) {
        case Type::TouchDown: return "[\"down\"," + id + "," + Point(e.position) + "]";
        case Type::TouchMove: return "[\"move\"," + id + "," + Point(e.position) + "]";
        case Type::TouchUp: return "[\"up\"," + id + "," + Point(e.position) + "]";
        case Type::TouchCancel: return "[\"cancel\"," + id + "]";
        case Type::KeyDown:
        case Type::KeyUp:
            // For key events the id holds the Key value. It is written by name, so a recording
            // does not depend on the numeric order of the enum.
            return "[\"key\",\"" + std::string(KeyName(static_cast<Key>(e.id))) + "\"," +
                   (e.type == Type::KeyDown ? "1" : "0") + "]";
        case Type::MouseMove: return "[\"mouse\"," + Point(e.position) + "]";
        case Type::MouseDown:
        case Type::MouseUp:
            return "[\"button\"," + id + "," + (e.type == Type::MouseDown ? "1" : "0") + "," + Point(e.position) + "]";
        case Type::Back: return "[\"back\"]";
    }
    return "[\"back\"]";
}

}  // namespace

bool InputRecorder::Open(const std::filesystem::path& file) {
    // Truncating means a new recording replaces whatever the file held before.
    out_.open(file, std::ios::out | std::ios::trunc);
    if (!out_) {
        Log::Error("Input recording: cannot write " + file.string());
        return false;
    }
    return true;
}

void InputRecorder::Close() {
    if (out_.is_open()) out_.close();
}

void InputRecorder::WriteFrame(long frame, const std::vector<InputEvent>& events) {
    if (!out_.is_open() || events.empty()) return;
    out_ << FormatFrame(frame, events) << '\n';
    // Flushing each line hands it to the system at once, so the frames written so far are not lost
    // in the stream's buffer if the process dies.
    out_.flush();
}

std::string InputRecorder::FormatFrame(long frame, const std::vector<InputEvent>& events) {
    std::string line = "{\"frame\":" + std::to_string(frame) + ",\"events\":[";
    for (size_t i = 0; i < events.size(); ++i) {
        if (i) line += ',';
        line += FormatEvent(events[i]);
    }
    return line + "]}";
}

}  // namespace engine
