#include "app/WindowedFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace Tumblekin {

WindowedFrontEnd::WindowedFrontEnd(std::filesystem::path iconFile) : iconFile_(std::move(iconFile)) {}

WindowedFrontEnd::~WindowedFrontEnd() { Close(); }

bool WindowedFrontEnd::Open(std::string& error) {
    engine::WindowSettings settings;
    settings.iconFile = iconFile_.string();
    window_ = engine::Window::Open(settings, error);
    if (!window_) return false;
    auto render = engine::RenderSystem::CreateForWindow(*window_, error);
    if (!render) return false;
    engine::Input::SetScreenSize(window_->size());
    // No sound device is no reason to refuse the game: the system falls back to silence.
    devices_.Install(std::make_unique<engine::InputSystem>(engine::InputSystem::Source::Sdl),
                     std::make_unique<engine::AudioSystem>(engine::AudioSystem::Backend::Mixer), std::move(render));
    return true;
}

void WindowedFrontEnd::Close() {
    devices_.Remove();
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

}  // namespace Tumblekin
