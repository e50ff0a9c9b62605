#include "app/WindowedFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputSystem.h"

namespace Tumblekin {

WindowedFrontEnd::WindowedFrontEnd() = default;

WindowedFrontEnd::~WindowedFrontEnd() { Close(); }

bool WindowedFrontEnd::Open(std::string& error) {
    // The window and the SDL render system come from engine/render, which is not part
    // of this build yet: refuse clearly rather than run a game nobody can see.
    error = "the game window is not part of this build yet; run with --headless";
    return false;
}

void WindowedFrontEnd::Close() {
    if (input_) engine::Runtime::Get().RemoveSystem(input_.get());
    if (audio_) engine::Runtime::Get().RemoveSystem(audio_.get());
    audio_.reset();
    input_.reset();
}

double WindowedFrontEnd::NextFrameSeconds() {
    Clock::time_point now = Clock::now();
    double seconds = firstFrame_ ? 1.0 / 60.0 : std::chrono::duration<double>(now - lastFrame_).count();
    firstFrame_ = false;
    lastFrame_ = now;
    return seconds;
}

bool WindowedFrontEnd::QuitRequested() const { return engine::InputEvents::quitRequested(); }

bool WindowedFrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    error = "cannot save " + file.string() + ": screenshots are taken offscreen, with --headless";
    return false;
}

}  // namespace Tumblekin
