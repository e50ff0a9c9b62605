#pragma once

#include <cstddef>
#include <vector>

namespace Tumblekin::Synth {

// A mono run of float samples in [-1, 1] at a fixed rate: every sound is
// built by mixing layers into one of these.
class SampleBuffer {
public:
    SampleBuffer(int sampleRate, double seconds);

    int SampleRate() const { return sampleRate_; }
    std::size_t Size() const { return samples_.size(); }
    double Duration() const;
    std::size_t FrameAt(double seconds) const;

    float& operator[](std::size_t index) { return samples_[index]; }
    float operator[](std::size_t index) const { return samples_[index]; }
    const std::vector<float>& Samples() const { return samples_; }

    // Adds `layer` starting at `atSeconds`, cut off at this buffer's end.
    void MixIn(const SampleBuffer& layer, double atSeconds, float gain = 1.0f);
    void Scale(float gain);
    float Peak() const;
    void Resize(std::size_t frames);

    // Raised-cosine fade over the last `seconds`, ending on exactly zero.
    void FadeOut(double seconds);

    // Fills a new buffer with sampleAt(seconds), one call per frame in order.
    // The layer's last few milliseconds are faded so that a decay still
    // audible at the cut cannot end in a click.
    template <typename SampleAt>
    static SampleBuffer Generate(int sampleRate, double seconds, SampleAt&& sampleAt)
    {
        SampleBuffer buffer(sampleRate, seconds);
        for (std::size_t i = 0; i < buffer.Size(); ++i) {
            buffer[i] = static_cast<float>(sampleAt(static_cast<double>(i) / sampleRate));
        }
        buffer.FadeOut(kLayerFadeSeconds < 0.1 * seconds ? kLayerFadeSeconds : 0.1 * seconds);
        return buffer;
    }

    static constexpr double kLayerFadeSeconds = 0.01;

private:
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace Tumblekin::Synth
