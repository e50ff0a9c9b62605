#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// The main menu's way into the two-player duel, which lives in its own scene.
class DuelLauncher : public engine::Component {
public:
    const char* TypeName() const override { return "DuelLauncher"; }

    void OpenDuel();
};

}  // namespace Tumblekin
