/*
 * Brings a rendered buffer to its final level and shape, working in place. Finish drives the
 * chain: optional DC removal, a first normalisation that pushes peaks past the knee, soft
 * clipping, edge fades and a last normalisation. The order matters, because the bend depends on
 * the level going in, and both clipping and fading can change the peak.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tumblekin::Synth {

float Mastering::SoftClip(float sample, float knee)
{
    const float magnitude = std::fabs(sample);
    if (magnitude <= knee) {
        return sample;
    }
    // The curve meets the straight part with slope 1, so there is no corner at the knee. With a
    // knee of 0.75, a sample of 1.1 becomes 0.75 + 0.25 * tanh(1.4), about 0.97.
    const float room = 1.0f - knee;
    const float bent = knee + room * std::tanh((magnitude - knee) / room);
    return sample < 0.0f ? -bent : bent;
}

void Mastering::NormalisePeak(SampleBuffer& buffer, double peak)
{
    const float current = buffer.Peak();
    // A silent buffer is left as it is, which avoids dividing by zero.
    if (current > 0.0f) {
        buffer.Scale(static_cast<float>(peak / current));
    }
}

void Mastering::FadeEdges(SampleBuffer& buffer, double fadeIn, double fadeOut)
{
    const std::size_t size = buffer.Size();
    const std::size_t inFrames = std::min(size, buffer.FrameAt(fadeIn));
    const std::size_t outFrames = std::min(size, buffer.FrameAt(fadeOut));
    for (std::size_t i = 0; i < inFrames; ++i) {
        buffer[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / inFrames));
    }
    for (std::size_t i = 0; i < outFrames; ++i) {
        // The last sample lands on exactly zero.
        const double fraction = static_cast<double>(i) / std::max<std::size_t>(1, outFrames - 1);
        buffer[size - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * fraction));
    }
}

void Mastering::RemoveDc(SampleBuffer& buffer)
{
    // One-pole high-pass near 15 Hz: explosion and thud bodies carry offset.
    const float pole = static_cast<float>(std::exp(-2.0 * std::numbers::pi * 15.0 / buffer.SampleRate()));
    float previousInput = 0.0f;
    float previousOutput = 0.0f;
    for (std::size_t i = 0; i < buffer.Size(); ++i) {
        const float output = buffer[i] - previousInput + pole * previousOutput;
        // The input must be saved before the output overwrites it in the same slot.
        previousInput = buffer[i];
        previousOutput = output;
        buffer[i] = output;
    }
}

void Mastering::Finish(SampleBuffer& buffer, const MasterShape& shape)
{
    if (shape.removeDc) {
        RemoveDc(buffer);
    }
    NormalisePeak(buffer, shape.drive);
    const float knee = static_cast<float>(shape.knee);
    for (std::size_t i = 0; i < buffer.Size(); ++i) {
        buffer[i] = SoftClip(buffer[i], knee);
    }
    FadeEdges(buffer, shape.fadeIn, shape.fadeOut);
    // Decibels become a linear peak here: -1.5 dB gives about 0.84.
    NormalisePeak(buffer, std::pow(10.0, shape.peakDb / 20.0));
}

}  // namespace Tumblekin::Synth
