#pragma once

namespace Tumblekin::Synth {

struct AdsrShape {
    double attack = 0.005;   // seconds to full level
    double decay = 0.1;      // seconds for most of the fall towards sustain
    double sustain = 0.7;    // level held while the note is down
    double release = 0.1;    // seconds from note-off to silence
};

// Amplitude and pitch curves. Every one starts and ends without a jump so no
// layer ever clicks on or off.
class Envelope {
public:
    // Level at `time` of a note held for `gate` seconds; zero once released fully.
    static double Adsr(const AdsrShape& shape, double time, double gate);
    // A quick linear rise over `attack`, then exponential fall with time constant `decay`.
    static double Percussive(double time, double attack, double decay);
    // Frequency gliding exponentially from `from` to `to` over `duration`, then held.
    static double Glide(double from, double to, double time, double duration);
    // Smooth 0 -> 1 -> 0 hump over [0, duration] (raised sine), for swells and whooshes.
    static double Hump(double time, double duration, double peakAt = 0.5);
};

}  // namespace Tumblekin::Synth
