#pragma once

#include <vector>

#include "fighters/Player.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// A fighter template that comes with its weapons inside it, switched on shortly after it starts.
class Player2 : public Player {
public:
    const char* TypeName() const override { return "Player2"; }

    // The weapons inside this fighter's template, switched on 0.2 game seconds after it starts.
    std::vector<engine::Handle<engine::GameObject>> weaponsToActive;

    void Start() override;
    void ActivateWeapons();
};

}  // namespace Tumblekin
