#pragma once

#include <memory>

#include "app/FrontEnd.h"

namespace engine {
class AudioSystem;
class InputSystem;
class RenderSystem;
}  // namespace engine

namespace Tumblekin {

// No window and no sound device: the null backends, input only from scripts and
// replays, and a virtual clock of 1/60 s per frame, so real-time timers run at
// simulation speed and a run plays out the same however fast the machine is.
class HeadlessFrontEnd : public FrontEnd {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    HeadlessFrontEnd();
    ~HeadlessFrontEnd() override;

    bool Open(std::string& error) override;
    void Close() override;
    double NextFrameSeconds() override { return kFrameSeconds; }
    bool QuitRequested() const override;
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;

    engine::InputSystem* Input() override { return input_.get(); }

private:
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::RenderSystem> render_;
};

}  // namespace Tumblekin
