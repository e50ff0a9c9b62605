#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "InputEvent.h"

namespace engine {

// Reads a recording made by InputRecorder and hands out each frame's events.
class InputReplayer {
public:
    // False with `error` naming the file, the line and what is wrong.
    bool Load(const std::filesystem::path& file, std::string& error);
    // Parses one line; false with `error` describing the fault.
    static bool ParseFrame(const std::string& line, long& frame, std::vector<InputEvent>& events, std::string& error);

    bool isActive() const { return active_; }
    // The events of the next replayed frame; the replay ends after its last recorded frame.
    std::vector<InputEvent> NextFrame();

private:
    std::map<long, std::vector<InputEvent>> frames_;
    long frame_ = 0;
    bool active_ = false;
};

}  // namespace engine
