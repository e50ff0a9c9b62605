#pragma once

#include <chrono>
#include <memory>

#include "app/FrontEnd.h"
#include "app/FrontEndDevices.h"

#include "engine/render/Window.h"

namespace Tumblekin {

// The desktop window with sound, touch, mouse, keyboard and gamepad, on the
// measured real clock.
class WindowedFrontEnd : public FrontEnd {
public:
    explicit WindowedFrontEnd(engine::WindowSettings settings = {});
    ~WindowedFrontEnd() override;

    bool Open(std::string& error) override;
    void Close() override;
    double NextFrameSeconds() override;
    // F11 and window resizes, which the input system reports after polling.
    void HandleWindowEvents();

    engine::InputSystem* Input() override { return devices_.input(); }
    void Redraw() override;

private:
    engine::WindowSettings settings_;
    using Clock = std::chrono::steady_clock;
    std::unique_ptr<engine::Window> window_;
    FrontEndDevices devices_;
    Clock::time_point lastFrame_{};
    bool firstFrame_ = true;
};

}  // namespace Tumblekin
