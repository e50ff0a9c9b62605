#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace Tumblekin::Synth {

namespace {

// Smooths the jump of a naive step over one sample on each side of the edge.
double PolyBlep(double phase, double step)
{
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, int sampleRate, double startPhase, double pulseWidth)
    : waveform_(waveform),
      sampleRate_(sampleRate),
      phase_(startPhase - std::floor(startPhase)),
      pulseWidth_(pulseWidth)
{
}

float Oscillator::Next(double frequency)
{
    const double step = std::fabs(frequency) / sampleRate_;
    double value = 0.0;
    switch (waveform_) {
    case Waveform::Sine:
        value = std::sin(2.0 * std::numbers::pi * phase_);
        break;
    case Waveform::Saw:
        value = 2.0 * phase_ - 1.0;
        if (step > 0.0) {
            value -= PolyBlep(phase_, step);
        }
        break;
    case Waveform::Square: {
        value = phase_ < pulseWidth_ ? 1.0 : -1.0;
        if (step > 0.0) {
            double fallPhase = phase_ + 1.0 - pulseWidth_;
            fallPhase -= std::floor(fallPhase);
            value += PolyBlep(phase_, step) - PolyBlep(fallPhase, step);
        }
        // A narrow pulse sits off centre; re-centre it so no layer adds DC to the mix.
        value -= 2.0 * pulseWidth_ - 1.0;
        break;
    }
    case Waveform::Triangle:
        value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
        break;
    }
    phase_ += step;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

}  // namespace Tumblekin::Synth
