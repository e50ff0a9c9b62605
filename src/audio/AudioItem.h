#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Tumblekin {

// One named sound effect of the sound player's table, authored in the scene.
struct AudioItem {
    std::string name;                                  // what the game asks for ("UIClick")
    float volume = 1.0f;                               // given to the player's source when it plays
    float MinTimeBetweenCall = 0.0f;                   // game seconds between two plays of this entry
    bool loop = false;                                 // given to the player's source when it plays
    std::vector<std::shared_ptr<engine::AudioClip>> clip;  // alternatives, one drawn per play
    float lastTimePlayed = 0.0f;                       // game time of the last play
};

}  // namespace Tumblekin
