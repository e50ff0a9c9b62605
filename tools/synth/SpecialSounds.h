#pragma once

#include "Noise.h"
#include "SampleBuffer.h"

namespace Tumblekin::Synth {

// The special attacks of the weapon families, one sound per kind of special.
class SpecialSounds {
public:
    static constexpr int kSampleRate = 44100;

    static SampleBuffer Sword(Noise& noise);
    static SampleBuffer Hammer(Noise& noise);
    static SampleBuffer Laser(Noise& noise);
    static SampleBuffer Shot(Noise& noise);
    static SampleBuffer Magic(Noise& noise);
    static SampleBuffer Electric(Noise& noise);
    static SampleBuffer Throw(Noise& noise);
    static SampleBuffer Portal(Noise& noise);
};

}  // namespace Tumblekin::Synth
