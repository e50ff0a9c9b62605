#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "InputEvent.h"

namespace engine {

// Writes each frame's applied input events as one JSON line:
//   {"frame":12,"events":[["down",0,640,360],["key","Escape",1],["back"]]}
// Frames count from the start of the recording; frames without events are skipped.
class InputRecorder {
public:
    bool Open(const std::filesystem::path& file);
    void Close();
    bool isOpen() const { return out_.is_open(); }
    void WriteFrame(long frame, const std::vector<InputEvent>& events);

    static std::string FormatFrame(long frame, const std::vector<InputEvent>& events);

private:
    std::ofstream out_;
};

}  // namespace engine
