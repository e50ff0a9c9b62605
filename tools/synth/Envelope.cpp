/*
 * Stateless curves that map a time in seconds to a level or a frequency, so callers can evaluate
 * them at any time and in any order.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tumblekin::Synth {

namespace {

double HeldLevel(const AdsrShape& shape, double time)
{
    if (time < shape.attack) {
        return time / shape.attack;
    }
    const double sinceAttack = time - shape.attack;
    // After one decay time e^-4, about 2%, of the fall remains.
    const double fall = std::exp(-sinceAttack * 4.0 / std::max(shape.decay, 1e-4));
    return shape.sustain + (1.0 - shape.sustain) * fall;
}

}  // namespace

double Envelope::Adsr(const AdsrShape& shape, double time, double gate)
{
    if (time < 0.0) {
        return 0.0;
    }
    if (time < gate) {
        return HeldLevel(shape, time);
    }
    const double sinceRelease = time - gate;
    // Also catches a release of zero before the division below.
    if (sinceRelease >= shape.release) {
        return 0.0;
    }
    // The tail starts from the level reached at the gate, so a note let go during its attack does
    // not jump.
    const double fraction = sinceRelease / shape.release;
    // Exponential tail, pulled to exactly zero at the end of the release.
    return HeldLevel(shape, gate) * std::exp(-4.0 * fraction) * (1.0 - fraction);
}

double Envelope::Percussive(double time, double attack, double decay)
{
    if (time < 0.0) {
        return 0.0;
    }
    if (time < attack) {
        return time / attack;
    }
    return std::exp(-(time - attack) / decay);
}

// Moves by equal ratios: 200 to 800 is at 400 halfway. Both ends must be nonzero and share a sign.
double Envelope::Glide(double from, double to, double time, double duration)
{
    const double fraction = duration <= 0.0 ? 1.0 : std::clamp(time / duration, 0.0, 1.0);
    return from * std::pow(to / from, fraction);
}

double Envelope::Hump(double time, double duration, double peakAt)
{
    if (time <= 0.0 || time >= duration) {
        return 0.0;
    }
    // Keeping the peak off both ends keeps both divisors below above zero.
    const double peakTime = std::clamp(peakAt, 0.01, 0.99) * duration;
    const double phase = time < peakTime ? 0.5 * time / peakTime
                                         : 0.5 + 0.5 * (time - peakTime) / (duration - peakTime);
    return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase);
}

}  // namespace Tumblekin::Synth
