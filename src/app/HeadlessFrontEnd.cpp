#include "app/HeadlessFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputSystem.h"

namespace Tumblekin {

HeadlessFrontEnd::HeadlessFrontEnd() = default;

HeadlessFrontEnd::~HeadlessFrontEnd() { Close(); }

bool HeadlessFrontEnd::Open(std::string& /*error*/) {
    input_ = std::make_unique<engine::InputSystem>(engine::InputSystem::Source::Headless);
    audio_ = std::make_unique<engine::AudioSystem>(engine::AudioSystem::Backend::Null);
    engine::Runtime::Get().AddSystem(input_.get());
    engine::Runtime::Get().AddSystem(audio_.get());
    return true;
}

void HeadlessFrontEnd::Close() {
    if (input_) engine::Runtime::Get().RemoveSystem(input_.get());
    if (audio_) engine::Runtime::Get().RemoveSystem(audio_.get());
    audio_.reset();
    input_.reset();
}

bool HeadlessFrontEnd::QuitRequested() const { return engine::InputEvents::quitRequested(); }

bool HeadlessFrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    // The offscreen renderer belongs to engine/render; until it is part of the build
    // a screenshot cannot be taken, and the run says so instead of writing an empty file.
    error = "cannot save " + file.string() + ": offscreen rendering is not part of this build yet";
    return false;
}

}  // namespace Tumblekin
