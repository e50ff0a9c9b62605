/*
 * Holds the samples and the operations that layers are mixed and finished with. Times in seconds
 * are rounded to the nearest frame, and levels are not clipped here, so a sum of layers may pass
 * full scale until it is scaled.
 */
#include "SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Tumblekin::Synth {

SampleBuffer::SampleBuffer(int sampleRate, double seconds) : sampleRate_(sampleRate)
{
    if (sampleRate <= 0 || seconds < 0.0) {
        throw std::invalid_argument("sample buffer needs a positive rate and a non-negative length, got rate " +
                                    std::to_string(sampleRate) + " and " + std::to_string(seconds) + " s");
    }
    samples_.assign(static_cast<std::size_t>(std::llround(seconds * sampleRate)), 0.0f);
}

double SampleBuffer::Duration() const
{
    return static_cast<double>(samples_.size()) / sampleRate_;
}

// Negative times become frame 0, but there is no upper limit, so callers must check the result
// against the size.
std::size_t SampleBuffer::FrameAt(double seconds) const
{
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * sampleRate_));
}

void SampleBuffer::MixIn(const SampleBuffer& layer, double atSeconds, float gain)
{
    // Nothing is resampled, so a layer at another rate would play at the wrong pitch and speed.
    if (layer.sampleRate_ != sampleRate_) {
        throw std::invalid_argument("cannot mix a " + std::to_string(layer.sampleRate_) + " Hz layer into a " +
                                    std::to_string(sampleRate_) + " Hz buffer");
    }
    const std::size_t start = FrameAt(atSeconds);
    for (std::size_t i = 0; i < layer.Size() && start + i < samples_.size(); ++i) {
        samples_[start + i] += gain * layer.samples_[i];
    }
}

void SampleBuffer::Scale(float gain)
{
    for (float& sample : samples_) {
        sample *= gain;
    }
}

float SampleBuffer::Peak() const
{
    float peak = 0.0f;
    for (float sample : samples_) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

void SampleBuffer::FadeOut(double seconds)
{
    // Capping at the buffer size keeps the backward index below from wrapping.
    const std::size_t frames = std::min(samples_.size(), FrameAt(seconds));
    for (std::size_t i = 0; i < frames; ++i) {
        const double fraction = static_cast<double>(i) / static_cast<double>(frames);
        // Here i counts back from the end: the last sample gets gain 0, and the one halfway
        // through the fade gets 0.5.
        samples_[samples_.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * fraction));
    }
}

void SampleBuffer::Resize(std::size_t frames)
{
    samples_.resize(frames, 0.0f);
}

}  // namespace Tumblekin::Synth
