#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

namespace Tumblekin {

class Player;
class cameraDualJoystick;

// SEAM (fighters helper): the arena as far as the fighters need it. The match helper owns this
// file and completes it (spawning, maps, release of the fighters).
class GameBegin : public engine::Component {
public:
    const char* TypeName() const override { return "GameBegin"; }

    static inline engine::Handle<GameBegin> instance;

    engine::Handle<cameraDualJoystick> mainCamera;
    engine::Handle<engine::AudioSource> gameAudioSource;
    engine::Handle<Player> Player1;  // the human fighter of the current match
    int activeEnemies = 1;           // opponents still fighting
    std::vector<engine::Handle<Player>> activeStickmanEnemies;

    void Awake() override { instance = this; }
};

}  // namespace Tumblekin
