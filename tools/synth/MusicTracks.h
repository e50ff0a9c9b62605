#pragma once

#include "SongPlan.h"

namespace Tumblekin::Synth {

// The two background loops the music manager alternates between.
class MusicTracks {
public:
    // Energetic fight music: A minor, 150 BPM, 24 bars.
    static SongPlan FightTheme();
    // A lighter, bouncier loop: G major, 116 BPM, 16 bars.
    static SongPlan ArenaTheme();
};

}  // namespace Tumblekin::Synth
