#pragma once

#include <filesystem>
#include <string>

namespace engine {
class InputSystem;
}

namespace Tumblekin {

// What differs between a windowed and a headless run: the devices (window,
// sound, input source) and the clock. The loop itself is the same for both.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Creates the devices and adds their engine systems; false with `error` when it cannot.
    virtual bool Open(std::string& error) = 0;
    // Removes the systems and closes the devices.
    virtual void Close() = 0;
    // Real seconds the next frame covers.
    virtual double NextFrameSeconds() = 0;
    // The player closed the window (or the game asked to quit).
    virtual bool QuitRequested() const;
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    // Draws the current scene again without running a frame (a paused replay).
    virtual void Redraw() {}
    // The input source (recording and replay attach to it); null before Open.
    virtual engine::InputSystem* Input() = 0;
};

}  // namespace Tumblekin
