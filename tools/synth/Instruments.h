#pragma once

#include "Noise.h"
#include "SampleBuffer.h"

namespace Tumblekin::Synth {

// The band of the music loops. Each call renders one hit or note from its
// start; the caller mixes it in at the note's time.
class Instruments {
public:
    Instruments(int sampleRate, Noise& noise);

    SampleBuffer Kick(double level) const;
    SampleBuffer Snare(double level) const;
    SampleBuffer Hat(double level, bool open) const;
    SampleBuffer Crash(double level) const;

    SampleBuffer PumpingBass(double frequency, double gate) const;
    SampleBuffer RoundBass(double frequency, double gate) const;
    SampleBuffer ArpPluck(double frequency, double level) const;
    SampleBuffer Stab(double frequency, double gate) const;
    SampleBuffer Pad(double frequency, double gate) const;
    SampleBuffer SquareLead(double frequency, double gate) const;
    SampleBuffer BellLead(double frequency, double gate) const;

private:
    int sampleRate_;
    Noise& noise_;
};

}  // namespace Tumblekin::Synth
