/*
 * Builds eight attack sounds at 44100 Hz by layering short buffers and then colouring the mix. A
 * function starts from a blank buffer or from its main layer, adds further layers with MixIn at a
 * start time in seconds and an optional gain, and applies Reverb or Echo, where used, last so that
 * they cover the whole mix. Oscillators and filters are locals that carry their state from sample
 * to sample through the generating lambda, so each call starts afresh. The caller's Noise is
 * shared between calls, so adding or reordering draws changes the sounds rendered after them.
 */
#include "SpecialSounds.h"

#include "Echo.h"
#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"
#include "Pitch.h"
#include "Reverb.h"
#include "SoundLayers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tumblekin::Synth {

namespace {

// Turns hertz times seconds into radians for the slow modulations below.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

SampleBuffer SpecialSounds::Sword(Noise& noise)
{
    // The blade charges (a rising, brightening buzz), then the slash cuts the air and rings.
    SampleBuffer slash(kSampleRate, 1.0);
    Oscillator charge(Waveform::Saw, kSampleRate);
    // Driven at 1.5 times the main frequency and half its level.
    Oscillator chargeFifth(Waveform::Saw, kSampleRate, 0.5);
    Filter glow(FilterMode::LowPass, kSampleRate, 2.0);
    slash.MixIn(SampleBuffer::Generate(kSampleRate, 0.3, [&](double t) {
                    const double frequency = Envelope::Glide(200.0, 900.0, t, 0.27);
                    const double raw = charge.Next(frequency) + 0.5 * chargeFifth.Next(frequency * 1.5);
                    // The level rises with the square of time, so at 0.13 s it is only a quarter.
                    // From 0.27 s a linear fade takes over, halving it at 0.285 s and reaching
                    // zero at 0.3 s, so the layer ends without a click.
                    const double level = std::pow(std::min(1.0, t / 0.26), 2.0) * (t < 0.27 ? 1.0 : std::max(0.0, 1.0 - (t - 0.27) / 0.03));
                    return glow.Process(static_cast<float>(raw * 0.4), 400.0 + 5000.0 * t / 0.3) * level;
                }),
                0.0, 0.5f);
    // Starts 50 ms before the charge ends, so the two overlap. The loudest point is 0.35 of the
    // way through 0.35 s, about 0.37 s into the sound.
    slash.MixIn(SoundLayers::Whoosh(kSampleRate, noise, {0.35, 600.0, 5000.0, 0.35, 2.5}), 0.25, 1.3f);
    // The final 0.0 turns off the strike transient, leaving only the ringing partials. Starting at
    // 0.3 s and lasting 0.7 s, they end exactly with the one-second buffer.
    ClangShape ring{0.7, 2800.0, {{1.0, 1.0, 0.25}, {1.46, 0.7, 0.2}, {2.04, 0.4, 0.12}}, 4.0, 0.0};
    slash.MixIn(SoundLayers::Clang(kSampleRate, noise, ring), 0.3, 0.25f);
    Reverb::Apply(slash, {0.5, 0.3, 0.2});
    return slash;
}

SampleBuffer SpecialSounds::Hammer(Noise& noise)
{
    // A low wind-up, then a slam that shakes the floor, with a metallic clank of the head.
    SampleBuffer slam(kSampleRate, 1.9);
    // Peaks at 0.8 of 0.22 s, which is 0.176 s, just ahead of the impact layers at 0.18 s. Move
    // those three start times together with this shape.
    slam.MixIn(SoundLayers::Whoosh(kSampleRate, noise, {0.22, 200.0, 700.0, 0.8, 1.2}), 0.0, 0.6f);
    // The longest layer, ending at 1.48 s; the rest of the 1.9 s buffer is left for the reverb
    // tail.
    slam.MixIn(SoundLayers::Thud(kSampleRate, noise, {1.3, 110.0, 32.0, 0.1, 0.35, 0.9, 900.0, 0.05}), 0.18);
    slam.MixIn(SoundLayers::Burst(kSampleRate, noise, {0.8, 3000.0, 300.0, 0.25, 0.001, 0.12, 0.4}), 0.18, 0.8f);
    ClangShape head{0.6, 260.0, {{1.0, 1.0, 0.15}, {2.43, 0.6, 0.1}, {3.9, 0.4, 0.07}}, 2.0, 0.4};
    slam.MixIn(SoundLayers::Clang(kSampleRate, noise, head), 0.18, 0.35f);
    Reverb::Apply(slam, {0.75, 0.5, 0.3});
    return slam;
}

SampleBuffer SpecialSounds::Laser(Noise& noise)
{
    // "Pew": a fast falling, wobbling tone with a slap-back.
    Oscillator saw(Waveform::Saw, kSampleRate);
    Oscillator square(Waveform::Square, kSampleRate, 0.25, 0.3);
    Filter beam(FilterMode::LowPass, kSampleRate, 1.5);
    SampleBuffer laser = SampleBuffer::Generate(kSampleRate, 0.65, [&](double t) {
        // A 40 Hz vibrato that moves the pitch 6 percent either way.
        const double wobble = 1.0 + 0.06 * std::sin(kTwoPi * 40.0 * t);
        const double frequency = Envelope::Glide(2400.0, 280.0, t, 0.22) * wobble;
        // The 1 percent detune keeps the two waves drifting against each other, 24 Hz apart at
        // 2400 Hz but only 2.8 Hz apart at 280 Hz.
        const double raw = 0.6 * saw.Next(frequency) + 0.4 * square.Next(frequency * 1.01);
        return beam.Process(static_cast<float>(raw), 5000.0) * Envelope::Percussive(t, 0.002, 0.1);
    });
    laser.MixIn(SoundLayers::Tick(kSampleRate, noise, 5000.0, 0.003), 0.0, 0.3f);
    Echo::Apply(laser, {0.09, 0.35, 0.35, 0.6});
    return laser;
}

SampleBuffer SpecialSounds::Shot(Noise& noise)
{
    // A sharp crack, the body of the blast and a short room: a gun or a heavy bow.
    SampleBuffer shot(kSampleRate, 0.7);
    shot.MixIn(SoundLayers::Tick(kSampleRate, noise, 1500.0, 0.012), 0.0);
    shot.MixIn(SoundLayers::Burst(kSampleRate, noise, {0.5, 2500.0, 600.0, 0.1, 0.001, 0.06, 0.2}), 0.0, 0.9f);
    // Noise level is 0.0 here, so this adds only the low sine knock; the tick and burst already
    // supply the noise.
    shot.MixIn(SoundLayers::Thud(kSampleRate, noise, {0.4, 140.0, 50.0, 0.04, 0.06, 0.0, 100.0, 0.1}), 0.0, 0.7f);
    Reverb::Apply(shot, {0.4, 0.4, 0.25});
    // Runs after the reverb, so the repeat carries the room sound with it.
    Echo::Apply(shot, {0.14, 0.2, 0.15, 0.3});
    return shot;
}

SampleBuffer SpecialSounds::Magic(Noise& noise)
{
    // Twinkles on a pentatonic scale over a rising shimmer, in a big wet space.
    constexpr double kLength = 1.5;
    SampleBuffer magic(kSampleRate, kLength);
    // Two octaves of the same five steps: the second five entries are the first five plus 12.
    static const int kPentatonic[] = {84, 86, 88, 91, 93, 96, 98, 100, 103, 105};
    for (int twinkle = 0; twinkle < 28; ++twinkle) {
        // No twinkle starts after 0.75 s and each lasts 0.4 s, so the last ends by 1.15 s, inside
        // the 1.5 s buffer.
        const double at = noise.Uniform(0.0, 0.75);
        const int note = kPentatonic[noise.Below(static_cast<int>(std::size(kPentatonic)))];
        // Later twinkles are louder: the factor grows from 0.4 at the start to 1.15 at 0.75 s, so
        // the sparkle builds along with the rising shimmer.
        const float level = static_cast<float>(noise.Uniform(0.3, 0.8) * (0.4 + at));
        magic.MixIn(SoundLayers::Bell(kSampleRate, Pitch::Frequency(note), 0.4, noise.Uniform(0.08, 0.15)), at, level);
    }
    Oscillator rise(Waveform::Sine, kSampleRate);
    magic.MixIn(SampleBuffer::Generate(kSampleRate, 0.9, [&](double t) {
                    // Swings between 0.2 and 1.0, so the shimmer pulses without falling silent.
                    const double tremolo = 0.6 + 0.4 * std::sin(kTwoPi * 9.0 * t);
                    return rise.Next(Envelope::Glide(600.0, 2400.0, t, 0.7)) * tremolo * Envelope::Hump(t, 0.9, 0.6);
                }),
                0.0, 0.25f);
    Reverb::Apply(magic, {0.85, 0.3, 0.4});
    return magic;
}

SampleBuffer SpecialSounds::Electric(Noise& noise)
{
    // A buzzing arc whose pitch jitters and whose level flickers, spitting crackles.
    constexpr double kLength = 0.7;
    Oscillator arc(Waveform::Saw, kSampleRate);
    Oscillator hum(Waveform::Square, kSampleRate);
    Filter thin(FilterMode::HighPass, kSampleRate, 0.8);
    double flicker = 1.0;
    double drift = 1.0;
    int hold = 0;
    SampleBuffer zap = SampleBuffer::Generate(kSampleRate, kLength, [&](double t) {
        // Sample-and-hold: flicker and drift keep their values until the countdown runs out. It
        // starts at zero, so the first sample already draws fresh values, and each hold then lasts
        // 176 to 529 samples, roughly 4 to 12 ms.
        if (hold-- <= 0) {
            hold = static_cast<int>(noise.Uniform(0.004, 0.012) * kSampleRate);
            flicker = noise.Uniform(0.3, 1.0);
            drift = noise.Uniform(0.75, 1.3);
        }
        // Both oscillators share one drift, so the hum stays an octave above the arc while the
        // pitch jumps.
        const double raw = arc.Next(90.0 * drift) + 0.6 * hum.Next(180.0 * drift) + 0.4 * noise.White();
        return thin.Process(static_cast<float>(raw * 0.5), 300.0) * flicker *
               Envelope::Adsr({0.005, 0.1, 0.8, 0.15}, t, 0.45);
    });
    // Crackles are mixed in after the arc is rendered, so its envelope and flicker do not shape
    // them.
    for (int crackle = 0; crackle < 20; ++crackle) {
        zap.MixIn(SoundLayers::Tick(kSampleRate, noise, 3000.0, noise.Uniform(0.002, 0.006)), noise.Uniform(0.0, 0.5),
                  static_cast<float>(noise.Uniform(0.3, 0.9)));
    }
    return zap;
}

SampleBuffer SpecialSounds::Throw(Noise& noise)
{
    // A spinning object flung away: a whoosh that flutters with the spin.
    SampleBuffer whoosh = SoundLayers::Whoosh(kSampleRate, noise, {0.5, 250.0, 2500.0, 0.35, 1.8});
    for (std::size_t i = 0; i < whoosh.Size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Gain moves between 0.4 and 1.0 eighteen times a second, about nine flutters over the
        // half second.
        whoosh[i] *= static_cast<float>(0.7 + 0.3 * std::sin(kTwoPi * 18.0 * t));
    }
    return whoosh;
}

SampleBuffer SpecialSounds::Portal(Noise& noise)
{
    // A warbling, swirling tone: pitch swoops up then settles, a detuned fifth beating against it.
    constexpr double kLength = 1.35;
    Oscillator tone(Waveform::Sine, kSampleRate);
    Oscillator fifth(Waveform::Triangle, kSampleRate);
    Filter swirl(FilterMode::BandPass, kSampleRate, 4.0);
    SampleBuffer portal = SampleBuffer::Generate(kSampleRate, kLength, [&](double t) {
        // Both glides meet at 440 Hz at 0.5 s, so the pitch turns downwards without a jump.
        const double swoop = t < 0.5 ? Envelope::Glide(220.0, 440.0, t, 0.5) : Envelope::Glide(440.0, 330.0, t - 0.5, 0.5);
        const double warble = 1.0 + 0.08 * std::sin(kTwoPi * 6.0 * t);
        // The factor 1.003 sets the fifth slightly sharp: over 330 Hz it sounds at about 496.5 Hz
        // instead of 495 Hz.
        const double voiced = tone.Next(swoop * warble) + 0.5 * fifth.Next(swoop * 1.5 * warble * 1.003);
        // The band centre sweeps between 400 and 2000 Hz, one and a half times a second.
        const double air = swirl.Process(noise.White(), 1200.0 + 800.0 * std::sin(kTwoPi * 1.5 * t));
        return (0.5 * voiced + 0.4 * air) * Envelope::Hump(t, kLength, 0.3);
    });
    // Lengthens the buffer to 1.85 s, and has to come before the effects so they have those extra
    // frames to fill.
    portal.Resize(portal.FrameAt(kLength + 0.5));  // room for the swirl to ring out
    Echo::Apply(portal, {0.011, 0.5, 0.5, 1.0});
    Reverb::Apply(portal, {0.7, 0.4, 0.35});
    return portal;
}

}  // namespace Tumblekin::Synth
