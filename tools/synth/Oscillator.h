#pragma once

namespace Tumblekin::Synth {

enum class Waveform { Sine, Square, Saw, Triangle };

// A phase-accumulating oscillator. Square and saw are band-limited (polyBLEP)
// so high notes and fast pitch sweeps do not fizz with aliasing.
class Oscillator {
public:
    Oscillator(Waveform waveform, int sampleRate, double startPhase = 0.0, double pulseWidth = 0.5);

    // Next sample in [-1, 1] at `frequency` Hz; the frequency may change every sample.
    float Next(double frequency);

private:
    Waveform waveform_;
    double sampleRate_;
    double phase_;
    double pulseWidth_;
};

}  // namespace Tumblekin::Synth
