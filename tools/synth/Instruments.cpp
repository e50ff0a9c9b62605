/*
 * Renders single drum hits and notes, each into a fresh buffer that starts at time zero. A method
 * sets up its own oscillators and filters, then passes SampleBuffer::Generate a callback that
 * works out one sample for time t. Oscillators and filters carry state from one sample to the
 * next, so the callback depends on running once per sample in rising time order. The noise source
 * is the one thing that calls change for each other: the drums and Pad draw from it, so the order
 * of calls alters their sound.
 */
#include "Instruments.h"

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tumblekin::Synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Vibrato that fades in after the note has started, as a player would.
double DelayedVibrato(double t, double rate, double depth)
{
    // The fade is 0 up to 0.15 s and reaches 1 at 0.4 s; at 0.275 s it is 0.5. Notes shorter than
    // 0.15 s therefore stay at a steady pitch. The result is a factor around 1 to multiply a
    // frequency by: a depth of 0.008 swings it by at most 0.8 % either way.
    const double fadeIn = std::clamp((t - 0.15) / 0.25, 0.0, 1.0);
    return 1.0 + depth * fadeIn * std::sin(kTwoPi * rate * t);
}

}  // namespace

// The noise source is held by reference, so it must outlive this object. The render methods are
// const yet still advance it.
Instruments::Instruments(int sampleRate, Noise& noise) : sampleRate_(sampleRate), noise_(noise)
{
}

SampleBuffer Instruments::Kick(double level) const
{
    // A sine dropping from a punchy 160 Hz to a 48 Hz boom, lightly saturated.
    Oscillator body(Waveform::Sine, sampleRate_);
    Filter beater(FilterMode::HighPass, sampleRate_, 0.7);
    return SampleBuffer::Generate(sampleRate_, 0.7, [&](double t) {
        const double frequency = Envelope::Glide(160.0, 48.0, t, 0.07);
        // Dividing by tanh(1.6), about 0.92, brings a full-scale input back to exactly 1, while
        // quiet parts gain a factor of about 1.74. The envelope sits inside the tanh, so the
        // saturation eases off as the boom decays.
        const double boom = std::tanh(1.6 * body.Next(frequency) * Envelope::Percussive(t, 0.001, 0.16)) / std::tanh(1.6);
        // High-passed noise with a far shorter decay than the body adds attack without touching
        // the boom.
        const double click = beater.Process(noise_.White(), 3000.0) * Envelope::Percussive(t, 0.0002, 0.003);
        return level * (boom + 0.3 * click);
    });
}

SampleBuffer Instruments::Snare(double level) const
{
    Oscillator shell(Waveform::Triangle, sampleRate_);
    Filter wires(FilterMode::BandPass, sampleRate_, 0.7);
    Filter sizzle(FilterMode::HighPass, sampleRate_, 0.7);
    return SampleBuffer::Generate(sampleRate_, 0.5, [&](double t) {
        const double tone = shell.Next(Envelope::Glide(190.0, 165.0, t, 0.03)) * Envelope::Percussive(t, 0.001, 0.05);
        // One noise sample feeds both filters. Calling White() twice would advance the shared
        // source twice per sample and make the two bands unrelated.
        const float white = noise_.White();
        const double rattle = wires.Process(white, 2500.0) * Envelope::Percussive(t, 0.001, 0.09) +
                              0.6 * sizzle.Process(white, 6000.0) * Envelope::Percussive(t, 0.001, 0.12);
        return level * (0.55 * tone + 0.9 * rattle);
    });
}

SampleBuffer Instruments::Hat(double level, bool open) const
{
    Filter metal(FilterMode::HighPass, sampleRate_, 0.9);
    Filter sheen(FilterMode::BandPass, sampleRate_, 1.2);
    // Decay and buffer length change together: the buffer is more than four times the decay value
    // in both cases (0.7 s for 0.16, 0.15 s for 0.028). Raising one without the other would cut
    // the tail off.
    const double decay = open ? 0.16 : 0.028;
    return SampleBuffer::Generate(sampleRate_, open ? 0.7 : 0.15, [&](double t) {
        const float white = noise_.White();
        const double hiss = metal.Process(white, 7500.0) + 0.5 * sheen.Process(white, 10000.0);
        return level * hiss * Envelope::Percussive(t, 0.0005, decay);
    });
}

SampleBuffer Instruments::Crash(double level) const
{
    Filter metal(FilterMode::HighPass, sampleRate_, 0.7);
    return SampleBuffer::Generate(sampleRate_, 1.8, [&](double t) {
        return level * metal.Process(noise_.White(), 4500.0) * Envelope::Percussive(t, 0.002, 0.45);
    });
}

SampleBuffer Instruments::PumpingBass(double frequency, double gate) const
{
    // Saw plus a square sub through a resonant low-pass that snaps shut: the driving fight bass.
    Oscillator saw(Waveform::Saw, sampleRate_);
    Oscillator sub(Waveform::Square, sampleRate_);
    Filter tone(FilterMode::LowPass, sampleRate_, 1.6);
    const AdsrShape shape{0.003, 0.12, 0.75, 0.04};
    // The buffer runs past the gate by the release time, so the note can fade out after it is let
    // go: a gate of 0.2 s gives 0.24 s of sound.
    return SampleBuffer::Generate(sampleRate_, gate + shape.release, [&](double t) {
        // The cutoff starts at 2120 Hz and falls towards 220 Hz; after 0.06 s it is at about 919
        // Hz.
        const double cutoff = 220.0 + 1900.0 * std::exp(-t / 0.06);
        const double raw = 0.6 * saw.Next(frequency) + 0.5 * sub.Next(frequency * 0.5);
        return tone.Process(static_cast<float>(raw), cutoff) * Envelope::Adsr(shape, t, gate);
    });
}

SampleBuffer Instruments::RoundBass(double frequency, double gate) const
{
    Oscillator round(Waveform::Triangle, sampleRate_);
    Oscillator body(Waveform::Sine, sampleRate_);
    Oscillator edge(Waveform::Saw, sampleRate_);
    Filter tone(FilterMode::LowPass, sampleRate_, 0.9);
    const AdsrShape shape{0.005, 0.25, 0.55, 0.06};
    return SampleBuffer::Generate(sampleRate_, gate + shape.release, [&](double t) {
        // All three waves share one pitch, so they act as a tone mix: the saw's small share adds
        // overtones for the closing filter to work on.
        const double raw = 0.6 * round.Next(frequency) + 0.6 * body.Next(frequency) + 0.25 * edge.Next(frequency);
        return tone.Process(static_cast<float>(raw), 500.0 + 700.0 * std::exp(-t / 0.08)) * Envelope::Adsr(shape, t, gate);
    });
}

SampleBuffer Instruments::ArpPluck(double frequency, double level) const
{
    Oscillator pulse(Waveform::Square, sampleRate_, 0.0, 0.25);
    Filter tone(FilterMode::LowPass, sampleRate_, 1.3);
    return SampleBuffer::Generate(sampleRate_, 0.3, [&](double t) {
        const double cutoff = 900.0 + 2600.0 * std::exp(-t / 0.05);
        // With a sustain of 0 the pluck dies away by itself, so callers pass no gate. The fixed
        // gate of 0.28 s plus the 0.02 s release fills the 0.3 s buffer exactly.
        return level * tone.Process(pulse.Next(frequency), cutoff) * Envelope::Adsr({0.002, 0.08, 0.0, 0.02}, t, 0.28);
    });
}

SampleBuffer Instruments::Stab(double frequency, double gate) const
{
    Oscillator saw(Waveform::Saw, sampleRate_);
    Oscillator detuned(Waveform::Saw, sampleRate_, 0.5);
    Filter tone(FilterMode::LowPass, sampleRate_, 1.0);
    const AdsrShape shape{0.003, 0.08, 0.4, 0.05};
    return SampleBuffer::Generate(sampleRate_, gate + shape.release, [&](double t) {
        // The saws sit 0.3 % below and above the note, so they drift against each other: at 440 Hz
        // they run at 438.68 and 441.32 Hz and beat about 2.6 times a second. The factor 0.5
        // averages them.
        const double raw = 0.5 * (saw.Next(frequency * 0.997) + detuned.Next(frequency * 1.003));
        return tone.Process(static_cast<float>(raw), 800.0 + 1600.0 * std::exp(-t / 0.05)) * Envelope::Adsr(shape, t, gate);
    });
}

SampleBuffer Instruments::Pad(double frequency, double gate) const
{
    // Three detuned saws, darkened: a soft bed under the melody.
    Oscillator a(Waveform::Saw, sampleRate_, noise_.Uniform(0.0, 1.0));
    Oscillator b(Waveform::Saw, sampleRate_, noise_.Uniform(0.0, 1.0));
    Oscillator c(Waveform::Saw, sampleRate_, noise_.Uniform(0.0, 1.0));
    Filter tone(FilterMode::LowPass, sampleRate_, 0.8);
    const AdsrShape shape{0.25, 0.6, 0.8, 0.4};
    return SampleBuffer::Generate(sampleRate_, gate + shape.release, [&](double t) {
        const double raw = (a.Next(frequency * 0.994) + b.Next(frequency) + c.Next(frequency * 1.006)) / 3.0;
        return tone.Process(static_cast<float>(raw), 1100.0) * Envelope::Adsr(shape, t, gate);
    });
}

SampleBuffer Instruments::SquareLead(double frequency, double gate) const
{
    Oscillator square(Waveform::Square, sampleRate_);
    Oscillator saw(Waveform::Saw, sampleRate_, 0.3);
    Filter tone(FilterMode::LowPass, sampleRate_, 1.0);
    const AdsrShape shape{0.005, 0.15, 0.65, 0.08};
    return SampleBuffer::Generate(sampleRate_, gate + shape.release, [&](double t) {
        // Both oscillators follow the same wavering pitch, which keeps their detuning at a
        // constant ratio of 1.004.
        const double pitch = frequency * DelayedVibrato(t, 5.5, 0.008);
        const double raw = 0.55 * square.Next(pitch) + 0.45 * saw.Next(pitch * 1.004);
        return tone.Process(static_cast<float>(raw), 1500.0 + 2500.0 * std::exp(-t / 0.1)) * Envelope::Adsr(shape, t, gate);
    });
}

SampleBuffer Instruments::BellLead(double frequency, double gate) const
{
    Oscillator triangle(Waveform::Triangle, sampleRate_);
    Oscillator octave(Waveform::Sine, sampleRate_);
    Oscillator bite(Waveform::Square, sampleRate_, 0.0, 0.2);
    Filter tone(FilterMode::LowPass, sampleRate_, 0.8);
    const AdsrShape shape{0.003, 0.35, 0.35, 0.15};
    return SampleBuffer::Generate(sampleRate_, gate + shape.release, [&](double t) {
        const double pitch = frequency * DelayedVibrato(t, 5.0, 0.006);
        // The octave has its own quick decay inside the note's envelope: its level drops from 0.35
        // to about 0.13 in 0.12 s. The note strikes like a bell and then settles into the plainer
        // triangle.
        const double ring = 0.35 * octave.Next(pitch * 2.0) * std::exp(-t / 0.12);
        const double raw = 0.7 * triangle.Next(pitch) + ring + 0.12 * bite.Next(pitch);
        return tone.Process(static_cast<float>(raw), 4000.0) * Envelope::Adsr(shape, t, gate);
    });
}

}  // namespace Tumblekin::Synth
