#pragma once

#include <cmath>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

// One sound of a source: its clip, where it is in the clip, and its backend handle.
// Position runs on the real-time clock from (startPosition at startClock).
struct AudioSource::Voice {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    bool oneShot = false;
    double startPosition = 0.0;
    double startClock = 0.0;
    bool paused = false;
    double pausedPosition = 0.0;
    int handle = 0;
    float appliedVolume = -1.0f;

    double RawPosition(double now) const { return paused ? pausedPosition : startPosition + (now - startClock); }
    double length() const { return clip ? clip->length() : 0.0; }
    bool Finished(double now, bool looping) const {
        const double len = length();
        if (len <= 0.0) return true;
        return !looping && RawPosition(now) >= len;
    }
    double Position(double now, bool looping) const {
        const double len = length();
        const double raw = RawPosition(now);
        if (len <= 0.0) return 0.0;
        if (looping) return std::fmod(raw, len);
        return std::min(raw, len);
    }
};

}  // namespace engine
