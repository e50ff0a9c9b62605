#pragma once

#include "Noise.h"
#include "SampleBuffer.h"

#include <vector>

namespace Tumblekin::Synth {

// A falling sine knock with a short noise smack on top: punches, landings, kicks.
struct ThudShape {
    double duration = 0.3;
    double fromHz = 170.0;
    double toHz = 55.0;
    double sweep = 0.05;        // seconds for the pitch to fall
    double decay = 0.1;         // body time constant
    double noiseLevel = 0.5;
    double noiseCutoff = 1500.0;
    double noiseDecay = 0.025;
};

// One ringing partial of a struck metal object.
struct Partial {
    double ratio;  // frequency relative to the fundamental
    double level;
    double decay;  // time constant in seconds
};

struct ClangShape {
    double duration = 0.7;
    double baseHz = 600.0;
    std::vector<Partial> partials;
    double beatHz = 1.5;         // detune of each partial's twin, heard as shimmer
    double transientLevel = 0.6; // the bright tick of the strike
};

// Band-passed noise whose centre rises and falls with its loudness: anything moving fast through air.
struct WhooshShape {
    double duration = 0.35;
    double lowHz = 300.0;
    double highHz = 2000.0;
    double peakAt = 0.45;    // where in the duration the whoosh is loudest
    double resonance = 1.5;
};

// Noise through a low-pass whose cutoff falls: blasts, crunches, puffs of smoke.
struct BurstShape {
    double duration = 1.0;
    double startCutoff = 5000.0;
    double endCutoff = 300.0;
    double cutoffFall = 0.5;  // seconds for the cutoff to fall
    double attack = 0.002;
    double decay = 0.3;
    double brownMix = 0.0;    // 0 white .. 1 brown: deeper bodies
};

class SoundLayers {
public:
    static SampleBuffer Thud(int sampleRate, Noise& noise, const ThudShape& shape);
    static SampleBuffer Clang(int sampleRate, Noise& noise, const ClangShape& shape);
    static SampleBuffer Whoosh(int sampleRate, Noise& noise, const WhooshShape& shape);
    static SampleBuffer Burst(int sampleRate, Noise& noise, const BurstShape& shape);
    // A struck bell or chime at `frequency`, ringing for about `decay` seconds.
    static SampleBuffer Bell(int sampleRate, double frequency, double duration, double decay);
    // A noise tick high-passed at `cutoff`: the edge of a strike or a crackle.
    static SampleBuffer Tick(int sampleRate, Noise& noise, double cutoff, double decay);
};

}  // namespace Tumblekin::Synth
