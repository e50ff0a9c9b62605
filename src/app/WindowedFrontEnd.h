#pragma once

#include <chrono>
#include <memory>

#include "app/FrontEnd.h"

namespace engine {
class AudioSystem;
class InputSystem;
class RenderSystem;
class Window;
}  // namespace engine

namespace Tumblekin {

// The desktop window with sound, touch, mouse, keyboard and gamepad, on the
// measured real clock.
class WindowedFrontEnd : public FrontEnd {
public:
    WindowedFrontEnd();
    ~WindowedFrontEnd() override;

    bool Open(std::string& error) override;
    void Close() override;
    double NextFrameSeconds() override;
    bool QuitRequested() const override;
    // F11 and window resizes, which the input system reports after polling.
    void HandleWindowEvents();
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

    engine::InputSystem* Input() override { return input_.get(); }

private:
    using Clock = std::chrono::steady_clock;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::AudioSystem> audio_;
    Clock::time_point lastFrame_{};
    bool firstFrame_ = true;
};

}  // namespace Tumblekin
