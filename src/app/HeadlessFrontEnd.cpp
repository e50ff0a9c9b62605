/*
 * Runs the game without window or sound: Open hands a headless renderer, headless input and null
 * audio to the device holder, and Close, which the destructor also calls, takes them out again.
 */
#include "app/HeadlessFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace Tumblekin {

HeadlessFrontEnd::HeadlessFrontEnd() = default;

HeadlessFrontEnd::~HeadlessFrontEnd() { Close(); }

bool HeadlessFrontEnd::Open(std::string& error) {
    // Creation can fail, so it comes before anything is installed.
    auto render = engine::RenderSystem::CreateHeadless();
    if (!render) {
        error = "the headless renderer cannot be created";
        return false;
    }
    devices_.Install(std::make_unique<engine::InputSystem>(engine::InputSystem::Source::Headless),
                     std::make_unique<engine::AudioSystem>(engine::AudioSystem::Backend::Null), std::move(render));
    return true;
}

void HeadlessFrontEnd::Close() { devices_.Remove(); }

}  // namespace Tumblekin
