#pragma once

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The in-game consent form: what the adverts use, and two choices that both let the game go on.
class ConsentDialog {
public:
    ConsentDialog() = delete;
    static engine::GameObject* Create();
};

}  // namespace Tumblekin
