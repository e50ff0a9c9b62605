#include "app/HeadlessFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace Tumblekin {

HeadlessFrontEnd::HeadlessFrontEnd() = default;

HeadlessFrontEnd::~HeadlessFrontEnd() { Close(); }

bool HeadlessFrontEnd::Open(std::string& error) {
    render_ = engine::RenderSystem::CreateHeadless();
    if (!render_) {
        error = "the headless renderer cannot be created";
        return false;
    }
    input_ = std::make_unique<engine::InputSystem>(engine::InputSystem::Source::Headless);
    audio_ = std::make_unique<engine::AudioSystem>(engine::AudioSystem::Backend::Null);
    engine::Runtime::Get().AddSystem(input_.get());
    engine::Runtime::Get().AddSystem(audio_.get());
    engine::Runtime::Get().AddSystem(render_.get());
    return true;
}

void HeadlessFrontEnd::Close() {
    if (input_) engine::Runtime::Get().RemoveSystem(input_.get());
    if (audio_) engine::Runtime::Get().RemoveSystem(audio_.get());
    if (render_) engine::Runtime::Get().RemoveSystem(render_.get());
    render_.reset();
    audio_.reset();
    input_.reset();
}

bool HeadlessFrontEnd::QuitRequested() const { return engine::InputEvents::quitRequested(); }

bool HeadlessFrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    return engine::TakeScreenshot(file, error);
}

}  // namespace Tumblekin
