#include "app/WindowedFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace Tumblekin {

WindowedFrontEnd::WindowedFrontEnd() = default;

WindowedFrontEnd::~WindowedFrontEnd() { Close(); }

bool WindowedFrontEnd::Open(std::string& error) {
    window_ = engine::Window::Open(engine::WindowSettings{}, error);
    if (!window_) return false;
    render_ = engine::RenderSystem::CreateForWindow(*window_, error);
    if (!render_) return false;
    engine::Input::SetScreenSize(window_->size());
    input_ = std::make_unique<engine::InputSystem>(engine::InputSystem::Source::Sdl);
    // No sound device is no reason to refuse the game: the system falls back to silence.
    audio_ = std::make_unique<engine::AudioSystem>(engine::AudioSystem::Backend::Mixer);
    engine::Runtime::Get().AddSystem(input_.get());
    engine::Runtime::Get().AddSystem(audio_.get());
    engine::Runtime::Get().AddSystem(render_.get());
    return true;
}

void WindowedFrontEnd::Close() {
    if (input_) engine::Runtime::Get().RemoveSystem(input_.get());
    if (audio_) engine::Runtime::Get().RemoveSystem(audio_.get());
    if (render_) engine::Runtime::Get().RemoveSystem(render_.get());
    render_.reset();
    audio_.reset();
    input_.reset();
    window_.reset();
}

double WindowedFrontEnd::NextFrameSeconds() {
    HandleWindowEvents();
    Clock::time_point now = Clock::now();
    double seconds = firstFrame_ ? 1.0 / 60.0 : std::chrono::duration<double>(now - lastFrame_).count();
    firstFrame_ = false;
    lastFrame_ = now;
    return seconds;
}

void WindowedFrontEnd::HandleWindowEvents() {
    if (!window_) return;
    if (engine::InputEvents::fullscreenToggleRequested()) window_->ToggleFullscreen();
    if (engine::InputEvents::windowResized()) engine::Input::SetScreenSize(engine::InputEvents::windowSize());
}

bool WindowedFrontEnd::QuitRequested() const { return engine::InputEvents::quitRequested(); }

bool WindowedFrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    return engine::TakeScreenshot(file, error);
}

}  // namespace Tumblekin
