#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Tumblekin {

class AudioPlayer;

// The one door through which the game asks for a named sound effect ("UIClick",
// "KO"). It honours the sound switch, so callers never check it themselves.
class GlobalAudioPlayer {
public:
    GlobalAudioPlayer() = delete;

    // Set by the sound player when it starts; null before, and once it is gone.
    static inline engine::Handle<AudioPlayer> audioPlayer;

    // Nothing happens while sound is off, without a player, or for an empty name;
    // in particular a silenced call does not count against the effect's minimum interval.
    static void PlaySFX(std::string_view name);
    static void PlaySFXAtPosition(std::string_view name, engine::Vec3 position, engine::Transform* parent);

private:
    static AudioPlayer* PlayerFor(std::string_view name);
};

}  // namespace Tumblekin
