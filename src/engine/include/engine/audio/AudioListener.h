#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks where the player hears from (on the main camera). The game is flat
// 2D, so it only has to exist; volume is AudioSystem's master volume.
class AudioListener : public Component {
public:
    const char* TypeName() const override { return "AudioListener"; }
};

}  // namespace engine
