#pragma once

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The short notice that no advert video can be shown right now. It removes itself after 1.7 s
// of game time.
class VideoNotAvailableNotice {
public:
    // How long the notice stays. Units: game seconds.
    static constexpr float kLifeSeconds = 1.7f;
    VideoNotAvailableNotice() = delete;
    static engine::GameObject* Create();
};

}  // namespace Tumblekin
