#pragma once

#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tumblekin {

// Builds the blocking "No internet connection" dialog with its retry button. It starts hidden;
// while shown it holds the game still (InternetCheckDialogue).
class NoInternetDialog {
public:
    NoInternetDialog() = delete;
    static engine::GameObject* Create(engine::Transform* parent, std::function<void()> onRetry);
};

}  // namespace Tumblekin
