#pragma once

#include "Noise.h"
#include "SampleBuffer.h"

namespace Tumblekin::Synth {

// Sounds of the fight itself: weapon clashes, body hits, abilities, blasts.
class CombatSounds {
public:
    static constexpr int kSampleRate = 44100;

    // variant 1..3: three different clangs so repeated clashes do not sound copied.
    static SampleBuffer WeaponHit(Noise& noise, int variant);
    // variant 1..3: punches and thuds of a weapon meeting a body.
    static SampleBuffer BodyHit(Noise& noise, int variant);
    static SampleBuffer PowerJump(Noise& noise);
    static SampleBuffer Shield(Noise& noise);
    // variant 1..2: the second is bigger, with a double blast and falling debris.
    static SampleBuffer Explosion(Noise& noise, int variant);
    static SampleBuffer Swing(Noise& noise);
    static SampleBuffer DeathPop(Noise& noise);
};

}  // namespace Tumblekin::Synth
