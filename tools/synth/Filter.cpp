/*
 * A two-state filter run one sample at a time. Coefficients are recomputed on every call, so the
 * cutoff may sweep freely, but samples must arrive in order.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tumblekin::Synth {

// The floor of 0.1 avoids dividing by zero and caps damping at 10.
Filter::Filter(FilterMode mode, int sampleRate, double resonance)
    : mode_(mode), sampleRate_(sampleRate), damping_(1.0 / std::max(resonance, 0.1))
{
}

float Filter::Process(float input, double cutoff)
{
    // Staying below half the sample rate keeps the tangent finite and positive; at 44100 Hz the
    // limit is 19845 Hz.
    const double clamped = std::clamp(cutoff, 10.0, 0.45 * sampleRate_);
    const double g = std::tan(std::numbers::pi * clamped / sampleRate_);
    const double a1 = 1.0 / (1.0 + g * (g + damping_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - state2_;
    const double band = a1 * state1_ + a2 * v3;
    const double low = state2_ + a2 * state1_ + a3 * v3;
    state1_ = 2.0 * band - state1_;
    state2_ = 2.0 * low - state2_;
    switch (mode_) {
    case FilterMode::LowPass:
        return static_cast<float>(low);
    case FilterMode::HighPass:
        return static_cast<float>(input - damping_ * band - low);
    case FilterMode::BandPass:
        // Scaling by the damping holds the gain at the centre frequency to 1 whatever the
        // resonance.
        return static_cast<float>(damping_ * band);
    }
    return static_cast<float>(low);
}

}  // namespace Tumblekin::Synth
