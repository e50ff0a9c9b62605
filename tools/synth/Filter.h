#pragma once

namespace Tumblekin::Synth {

enum class FilterMode { LowPass, HighPass, BandPass };

// State-variable filter (trapezoidal form). It stays stable when the cutoff
// moves every sample, which the sweeps of whooshes and bass plucks rely on.
class Filter {
public:
    Filter(FilterMode mode, int sampleRate, double resonance = 0.707);

    // Band-pass output is scaled to unity gain at the centre frequency.
    float Process(float input, double cutoff);

private:
    FilterMode mode_;
    double sampleRate_;
    double damping_;
    double state1_ = 0.0;
    double state2_ = 0.0;
};

}  // namespace Tumblekin::Synth
