/*
 * Owns the input, sound and drawing systems and registers them with the runtime, which gets plain
 * pointers; each must therefore leave the runtime before it is destroyed.
 */
#include "app/FrontEndDevices.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace Tumblekin {

FrontEndDevices::FrontEndDevices() = default;

FrontEndDevices::~FrontEndDevices() { Remove(); }

void FrontEndDevices::Install(std::unique_ptr<engine::InputSystem> input, std::unique_ptr<engine::AudioSystem> audio,
                              std::unique_ptr<engine::RenderSystem> render) {
    // Takes out an earlier set first, while its pointers are still registered.
    Remove();
    input_ = std::move(input);
    audio_ = std::move(audio);
    render_ = std::move(render);
    engine::Runtime::Get().AddSystem(input_.get());
    engine::Runtime::Get().AddSystem(audio_.get());
    engine::Runtime::Get().AddSystem(render_.get());
}

void FrontEndDevices::Remove() {
    if (input_) engine::Runtime::Get().RemoveSystem(input_.get());
    if (audio_) engine::Runtime::Get().RemoveSystem(audio_.get());
    if (render_) engine::Runtime::Get().RemoveSystem(render_.get());
    // Destroyed in reverse order of installation; the emptied pointers make a second Remove do
    // nothing.
    render_.reset();
    audio_.reset();
    input_.reset();
}

}  // namespace Tumblekin
