#pragma once

#include <memory>

namespace engine {
class AudioSystem;
class InputSystem;
class RenderSystem;
}  // namespace engine

namespace Tumblekin {

// The three device systems a front end runs (input, sound, drawing): they join
// the frame loop together and leave it together.
class FrontEndDevices {
public:
    FrontEndDevices();
    ~FrontEndDevices();
    FrontEndDevices(const FrontEndDevices&) = delete;
    FrontEndDevices& operator=(const FrontEndDevices&) = delete;

    void Install(std::unique_ptr<engine::InputSystem> input, std::unique_ptr<engine::AudioSystem> audio,
                 std::unique_ptr<engine::RenderSystem> render);
    void Remove();
    engine::InputSystem* input() const { return input_.get(); }
    engine::RenderSystem* render() const { return render_.get(); }

private:
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::RenderSystem> render_;
};

}  // namespace Tumblekin
