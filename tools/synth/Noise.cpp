/*
 * Derives every kind of noise from one 64-bit state that each draw advances, so a given seed
 * repeats its output only if the calls come in the same order. Pink and brown noise also carry
 * filter memory from call to call.
 */
#include "Noise.h"

namespace Tumblekin::Synth {

Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
    // Zero is a fixed point of the xorshift steps and would produce zeros forever.
    if (state_ == 0) {
        state_ = 0x853C49E6748FEA9Bull;
    }
}

std::uint64_t Noise::NextBits()
{
    // xorshift64*: tiny, fast and the same on every platform.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double Noise::Uniform(double low, double high)
{
    // Keeps the top 53 bits and divides by 2^53, so unit lies in [0, 1).
    const double unit = static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0);
    return low + (high - low) * unit;
}

int Noise::Below(int count)
{
    // A count of zero or less returns 0 without advancing the state.
    return count <= 0 ? 0 : static_cast<int>(NextBits() % static_cast<std::uint64_t>(count));
}

float Noise::White()
{
    return static_cast<float>(Uniform(-1.0, 1.0));
}

float Noise::Pink()
{
    // Paul Kellet's economy of first-order sections approximating 1/f.
    const float white = White();
    pink_[0] = 0.99886f * pink_[0] + white * 0.0555179f;
    pink_[1] = 0.99332f * pink_[1] + white * 0.0750759f;
    pink_[2] = 0.96900f * pink_[2] + white * 0.1538520f;
    pink_[3] = 0.86650f * pink_[3] + white * 0.3104856f;
    pink_[4] = 0.55000f * pink_[4] + white * 0.5329522f;
    pink_[5] = -0.7616f * pink_[5] - white * 0.0168980f;
    const float pink = pink_[0] + pink_[1] + pink_[2] + pink_[3] + pink_[4] + pink_[5] + pink_[6] + white * 0.5362f;
    // Stored after the sum, so this term reaches the output one call later.
    pink_[6] = white * 0.115926f;
    return pink * 0.2f;
}

float Noise::Brown()
{
    brown_ = 0.98f * brown_ + 0.2f * White();
    return brown_;
}

}  // namespace Tumblekin::Synth
