/*
 * Synthesises single sound layers by running oscillators, noise and filters through envelopes.
 * Each function sets up its sources and hands Generate a lambda that is called once per frame in
 * order, so phase and filter memory carry over between samples. The noise generator belongs to the
 * caller and is advanced by each layer that uses it, so adding, removing or reordering such layers
 * changes the noise in later ones.
 */
#include "SoundLayers.h"

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"

#include <cmath>

namespace Tumblekin::Synth {

SampleBuffer SoundLayers::Thud(int sampleRate, Noise& noise, const ThudShape& shape)
{
    Oscillator body(Waveform::Sine, sampleRate);
    Filter smack(FilterMode::LowPass, sampleRate, 0.8);
    return SampleBuffer::Generate(sampleRate, shape.duration, [&](double t) {
        // The oscillator accumulates phase, so the pitch can change every frame without a jump in
        // the waveform.
        const double frequency = Envelope::Glide(shape.fromHz, shape.toHz, t, shape.sweep);
        const double knock = body.Next(frequency) * Envelope::Percussive(t, 0.0015, shape.decay);
        const double hit = smack.Process(noise.White(), shape.noiseCutoff) *
                           Envelope::Percussive(t, 0.0005, shape.noiseDecay);
        return knock + shape.noiseLevel * hit;
    });
}

SampleBuffer SoundLayers::Clang(int sampleRate, Noise& noise, const ClangShape& shape)
{
    std::vector<Oscillator> voices;
    // Two voices per partial, the main one at 2i and its twin at 2i + 1. Their random start phases
    // keep the partials from lining up at the strike, and cost one noise draw each before the
    // first frame.
    for (std::size_t i = 0; i < shape.partials.size() * 2; ++i) {
        voices.emplace_back(Waveform::Sine, sampleRate, noise.Uniform(0.0, 1.0));
    }
    Filter edge(FilterMode::HighPass, sampleRate, 0.7);
    return SampleBuffer::Generate(sampleRate, shape.duration, [&](double t) {
        double ring = 0.0;
        // The twin's offset makes the pair swell beatHz times a second, between 0.65 / 1.35, about
        // 0.48, and 1 of the partial's level.
        for (std::size_t i = 0; i < shape.partials.size(); ++i) {
            const Partial& partial = shape.partials[i];
            const double frequency = shape.baseHz * partial.ratio;
            const double level = partial.level * Envelope::Percussive(t, 0.0005, partial.decay);
            // The quieter detuned twin makes the ring shimmer without beating to silence.
            ring += level * (voices[2 * i].Next(frequency) + 0.35 * voices[2 * i + 1].Next(frequency + shape.beatHz)) / 1.35;
        }
        const double strike = edge.Process(noise.White(), 3000.0) * Envelope::Percussive(t, 0.0002, 0.006);
        return ring + shape.transientLevel * strike;
    });
}

SampleBuffer SoundLayers::Whoosh(int sampleRate, Noise& noise, const WhooshShape& shape)
{
    Filter band(FilterMode::BandPass, sampleRate, shape.resonance);
    Filter air(FilterMode::LowPass, sampleRate, 0.7);
    return SampleBuffer::Generate(sampleRate, shape.duration, [&](double t) {
        const double swell = Envelope::Hump(t, shape.duration, shape.peakAt);
        // Moves the centre by equal ratios, as pitch is heard: from 200 to 3200 Hz, a swell of 0.5
        // gives 800 Hz. Both limits must be above zero.
        const double centre = shape.lowHz * std::pow(shape.highHz / shape.lowHz, swell);
        const double source = 0.7 * noise.White() + 0.6 * noise.Pink();
        const double shaped = band.Process(static_cast<float>(source), centre);
        // The low-pass follows at three times the centre to trim hiss above the band. The power of
        // 1.5 makes loudness lag the sweep: a swell of 0.5 gives a gain of about 0.35.
        return air.Process(static_cast<float>(shaped), centre * 3.0) * std::pow(swell, 1.5);
    });
}

SampleBuffer SoundLayers::Burst(int sampleRate, Noise& noise, const BurstShape& shape)
{
    Filter darken(FilterMode::LowPass, sampleRate, 0.7);
    return SampleBuffer::Generate(sampleRate, shape.duration, [&](double t) {
        // A brownMix of 0 is pure white and 1 pure brown, which is boosted by 2.5. Both sources
        // are drawn whatever the mix, so changing it does not alter how much noise is used.
        const double source = (1.0 - shape.brownMix) * noise.White() + shape.brownMix * 2.5 * noise.Brown();
        const double cutoff = Envelope::Glide(shape.startCutoff, shape.endCutoff, t, shape.cutoffFall);
        return darken.Process(static_cast<float>(source), cutoff) * Envelope::Percussive(t, shape.attack, shape.decay);
    });
}

SampleBuffer SoundLayers::Bell(int sampleRate, double frequency, double duration, double decay)
{
    // Inharmonic upper partials are what make a chime sound struck rather than played.
    static const Partial kBellPartials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {2.76, 0.35, 0.45}, {5.4, 0.18, 0.25}, {8.93, 0.08, 0.15}};
    std::vector<Oscillator> voices;
    for (std::size_t i = 0; i < std::size(kBellPartials); ++i) {
        voices.emplace_back(Waveform::Sine, sampleRate);
    }
    return SampleBuffer::Generate(sampleRate, duration, [&](double t) {
        double sum = 0.0;
        for (std::size_t i = 0; i < voices.size(); ++i) {
            const Partial& partial = kBellPartials[i];
            const double partialHz = frequency * partial.ratio;
            // Silences partials close to or above half the sample rate, which would fold back as
            // false tones. At 44100 Hz the limit is 19845 Hz, so the 8.93 partial drops out for
            // notes above about 2222 Hz.
            const double audible = partialHz < 0.45 * sampleRate ? 1.0 : 0.0;
            sum += audible * partial.level * voices[i].Next(partialHz) *
                   Envelope::Percussive(t, 0.001, decay * partial.decay);
        }
        // The partial levels add up to 2.06, so halving brings the sum back to about full scale.
        return sum * 0.5;
    });
}

SampleBuffer SoundLayers::Tick(int sampleRate, Noise& noise, double cutoff, double decay)
{
    Filter edge(FilterMode::HighPass, sampleRate, 0.7);
    // The length follows the decay, so a decay of 0.02 s makes a 0.16 s layer.
    return SampleBuffer::Generate(sampleRate, decay * 8.0, [&](double t) {
        return edge.Process(noise.White(), cutoff) * Envelope::Percussive(t, 0.0002, decay);
    });
}

}  // namespace Tumblekin::Synth
