/*
 * Opens the window, builds a renderer for it and installs that with the input and audio systems.
 * After that, each call for the next frame's time first deals with window events and then measures
 * the clock.
 */
#include "app/WindowedFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace Tumblekin {

WindowedFrontEnd::WindowedFrontEnd(engine::WindowSettings settings) : settings_(std::move(settings)) {}

WindowedFrontEnd::~WindowedFrontEnd() { Close(); }

bool WindowedFrontEnd::Open(std::string& error) {
    window_ = engine::Window::Open(settings_, error);
    // On either failure the caller gets false with the error text passed down to the call that
    // failed; a window already opened stays held until Close.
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
    // The renderer was made for this window, so the devices go first and the window last.
    devices_.Remove();
    window_.reset();
}

double WindowedFrontEnd::NextFrameSeconds() {
    HandleWindowEvents();
    Clock::time_point now = Clock::now();
    // The first frame has no earlier one to measure from, so it counts as a sixtieth of a second.
    double seconds = firstFrame_ ? 1.0 / 60.0 : std::chrono::duration<double>(now - lastFrame_).count();
    firstFrame_ = false;
    lastFrame_ = now;
    return seconds;
}

void WindowedFrontEnd::Redraw() {
    if (engine::RenderSystem* render = devices_.render()) render->Render();
}

void WindowedFrontEnd::HandleWindowEvents() {
    if (!window_) return;
    if (engine::InputEvents::fullscreenToggleRequested()) window_->ToggleFullscreen();
    if (engine::InputEvents::windowResized()) engine::Input::SetScreenSize(engine::InputEvents::windowSize());
}

}  // namespace Tumblekin
