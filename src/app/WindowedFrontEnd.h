#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/FrontEnd.h"
#include "app/FrontEndDevices.h"

namespace engine {
class Window;
}  // namespace engine

namespace Tumblekin {

// The desktop window with sound, touch, mouse, keyboard and gamepad, on the
// measured real clock.
class WindowedFrontEnd : public FrontEnd {
public:
    explicit WindowedFrontEnd(std::filesystem::path iconFile = {});
    ~WindowedFrontEnd() override;

    bool Open(std::string& error) override;
    void Close() override;
    double NextFrameSeconds() override;
    // F11 and window resizes, which the input system reports after polling.
    void HandleWindowEvents();

    engine::InputSystem* Input() override { return devices_.input(); }

private:
    using Clock = std::chrono::steady_clock;
    std::filesystem::path iconFile_;
    std::unique_ptr<engine::Window> window_;
    FrontEndDevices devices_;
    Clock::time_point lastFrame_{};
    bool firstFrame_ = true;
};

}  // namespace Tumblekin
