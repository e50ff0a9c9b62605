#pragma once

#include <cstdint>

namespace Tumblekin::Synth {

// Seeded noise so that re-running the synthesiser writes byte-identical clips.
class Noise {
public:
    explicit Noise(std::uint64_t seed);

    float White();   // flat spectrum in [-1, 1]
    float Pink();    // -3 dB per octave: crowds, wind, rumble
    float Brown();   // -6 dB per octave: deep explosion body
    double Uniform(double low, double high);
    int Below(int count);

private:
    std::uint64_t NextBits();

    std::uint64_t state_;
    float pink_[7] = {};
    float brown_ = 0.0f;
};

}  // namespace Tumblekin::Synth
