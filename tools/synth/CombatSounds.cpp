/*
 * Builds each fight sound by stacking short layers in a SampleBuffer, where MixIn places a layer
 * at a start time in seconds with an optional gain. Tones come from oscillators, hiss and impacts
 * from the caller's Noise, and envelopes shape both. All layers of a sound draw from that one
 * Noise in turn, so adding or reordering a noisy layer changes the ones after it even with the
 * same seed. Where a sound has reverb, it is applied last so that it covers the whole mix.
 */
#include "CombatSounds.h"

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"
#include "Reverb.h"
#include "SoundLayers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Tumblekin::Synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Variants count from 1. The callers that index a table with variant - 1 rely on this check
// running first: variant 4 of 3 throws here instead of reading past the array.
void RequireVariant(const char* sound, int variant, int count)
{
    if (variant < 1 || variant > count) {
        throw std::invalid_argument(std::string(sound) + " has variants 1 to " + std::to_string(count) + ", not " +
                                    std::to_string(variant));
    }
}

}  // namespace

SampleBuffer CombatSounds::WeaponHit(Noise& noise, int variant)
{
    RequireVariant("hit_weapon", variant, 3);
    // Each blade rings with its own inharmonic set, like different pieces of steel.
    static const ClangShape kBlades[] = {
        {0.9, 620.0, {{1.0, 1.0, 0.22}, {2.32, 0.7, 0.16}, {3.73, 0.5, 0.11}, {5.11, 0.35, 0.08}, {6.92, 0.2, 0.05}}, 2.0, 0.7},
        {0.7, 910.0, {{1.0, 1.0, 0.16}, {1.93, 0.6, 0.12}, {2.87, 0.55, 0.09}, {4.45, 0.3, 0.06}, {6.2, 0.2, 0.04}}, 3.0, 0.8},
        {1.0, 455.0, {{1.0, 1.0, 0.3}, {2.71, 0.8, 0.2}, {4.16, 0.45, 0.14}, {5.63, 0.3, 0.09}, {7.4, 0.2, 0.06}}, 1.2, 0.6},
    };
    const ClangShape& blade = kBlades[variant - 1];
    // Starts as an empty buffer of the blade's own duration, and the three layers are added on
    // top.
    SampleBuffer clash(kSampleRate, blade.duration);
    clash.MixIn(SoundLayers::Clang(kSampleRate, noise, blade), 0.0);
    // The mass behind the blow and a short scrape of edge on edge.
    clash.MixIn(SoundLayers::Thud(kSampleRate, noise, {0.15, 320.0, 130.0, 0.02, 0.03, 0.3, 2500.0, 0.01}), 0.0, 0.35f);
    clash.MixIn(SoundLayers::Whoosh(kSampleRate, noise, {0.08, 2500.0, 5500.0, 0.15, 2.0}), 0.0, 0.3f);
    Reverb::Apply(clash, {0.4, 0.3, 0.15});
    return clash;
}

// The thud itself serves as the base buffer, and a very short burst of filtered noise adds the
// slap of contact.
SampleBuffer CombatSounds::BodyHit(Noise& noise, int variant)
{
    RequireVariant("hit_body", variant, 3);
    // Pairs each thud with the slap that suits it, so a variant is tuned in one row.
    struct Punch {
        ThudShape thud;
        double slapHz;
        double slapLevel;
    };
    static const Punch kPunches[] = {
        {{0.45, 170.0, 60.0, 0.05, 0.09, 0.6, 1200.0, 0.025}, 2200.0, 0.25},
        {{0.55, 130.0, 45.0, 0.06, 0.13, 0.7, 800.0, 0.035}, 1600.0, 0.15},
        {{0.4, 220.0, 80.0, 0.04, 0.07, 0.5, 1800.0, 0.02}, 3000.0, 0.4},
    };
    const Punch& punch = kPunches[variant - 1];
    SampleBuffer hit = SoundLayers::Thud(kSampleRate, noise, punch.thud);
    // Lives outside the lambda because the filter must carry its state from one sample to the
    // next.
    Filter slap(FilterMode::BandPass, kSampleRate, 1.8);
    hit.MixIn(SampleBuffer::Generate(kSampleRate, 0.08, [&](double t) {
                  // The 8 ms decay has fallen to about e^-10, or 0.00005, when the layer stops at
                  // 0.08 s, so the cut leaves no audible step.
                  return slap.Process(noise.White(), punch.slapHz) * Envelope::Percussive(t, 0.0003, 0.008);
              }),
              0.0, static_cast<float>(punch.slapLevel * 2.0));
    return hit;
}

SampleBuffer CombatSounds::PowerJump(Noise& noise)
{
    // A springy "boing" that climbs, with air rushing past as the fighter launches.
    constexpr double kLength = 0.6;
    Oscillator spring(Waveform::Triangle, kSampleRate);
    Oscillator body(Waveform::Sine, kSampleRate);
    SampleBuffer jump = SampleBuffer::Generate(kSampleRate, kLength, [&](double t) {
        // Vibrato at 14 Hz whose depth grows to 6% over the first 0.2 s, so the launch starts on a
        // steady pitch; at 0.1 s the depth is 3%.
        const double wobble = 1.0 + 0.06 * std::min(1.0, t / 0.2) * std::sin(kTwoPi * 14.0 * t);
        // The climb is even in pitch, not in Hz: halfway, at 0.16 s, it passes about 384 Hz rather
        // than 500.
        const double frequency = Envelope::Glide(180.0, 820.0, t, 0.32) * wobble;
        // The gate of 0.3 s plus the release of 0.25 s ends at 0.55 s, inside the 0.6 s buffer, so
        // the tone is not cut off.
        const double level = Envelope::Adsr({0.008, 0.2, 0.6, 0.25}, t, 0.3);
        return (0.6 * spring.Next(frequency) + 0.5 * body.Next(frequency * 0.5)) * level;
    });
    jump.MixIn(SoundLayers::Whoosh(kSampleRate, noise, {0.45, 400.0, 3500.0, 0.55, 1.5}), 0.0, 0.9f);
    return jump;
}

SampleBuffer CombatSounds::Shield(Noise& noise)
{
    // A bubble pops up ("bloop"), then shimmers: beating pairs of high sines with a tremolo.
    constexpr double kLength = 1.2;
    SampleBuffer shield(kSampleRate, kLength);
    Oscillator bloop(Waveform::Sine, kSampleRate);
    shield.MixIn(SampleBuffer::Generate(kSampleRate, 0.25, [&](double t) {
                     return bloop.Next(Envelope::Glide(280.0, 950.0, t, 0.12)) * Envelope::Percussive(t, 0.004, 0.07);
                 }),
                 0.0, 0.8f);
    static const double kShimmer[] = {660.0, 990.0, 1320.0, 1980.0};
    std::vector<Oscillator> voices;
    // Two voices for each of the four shimmer frequencies. These eight draws come before the fizz
    // layer takes its noise.
    for (int i = 0; i < 8; ++i) {
        voices.emplace_back(Waveform::Sine, kSampleRate, noise.Uniform(0.0, 1.0));
    }
    // Shortened by the 0.03 s it is delayed, so it ends together with the buffer. Its envelope is
    // silent from 1.15 s, just before the layer's end at 1.17 s.
    shield.MixIn(SampleBuffer::Generate(kSampleRate, kLength - 0.03, [&](double t) {
                     // The whole chord slides up into place: the 660 Hz pair starts around 528 Hz
                     // and arrives after 0.15 s.
                     const double rise = Envelope::Glide(0.8, 1.0, t, 0.15);
                     double sum = 0.0;
                     for (int i = 0; i < 4; ++i) {
                         const double level = 1.0 / (1.0 + i);
                         // Each pair sits 3 Hz below and above its note, such as 657 and 663 Hz,
                         // and so beats 6 times a second. Higher pairs are quieter: 1, 1/2, 1/3,
                         // 1/4.
                         sum += level * (voices[2 * i].Next(kShimmer[i] * rise - 3.0) +
                                         voices[2 * i + 1].Next(kShimmer[i] * rise + 3.0));
                     }
                     // Swings the level between 0.5 and 1.0, never down to silence.
                     const double tremolo = 0.75 + 0.25 * std::sin(kTwoPi * 11.0 * t);
                     return sum * 0.25 * tremolo * Envelope::Adsr({0.05, 0.3, 0.6, 0.55}, t, 0.6);
                 }),
                 0.03);
    Filter fizz(FilterMode::BandPass, kSampleRate, 3.0);
    shield.MixIn(SampleBuffer::Generate(kSampleRate, kLength, [&](double t) {
                     // Sweeps the band between 2000 and 5000 Hz three times a second.
                     const double centre = 3500.0 + 1500.0 * std::sin(kTwoPi * 3.0 * t);
                     return fizz.Process(noise.White(), centre) * Envelope::Hump(t, kLength, 0.3);
                 }),
                 0.0, 0.15f);
    Reverb::Apply(shield, {0.6, 0.3, 0.25});
    return shield;
}

// Both variants share the crack, blast, rumble and thud, with longer settings for the big one.
// Only the big one goes on to the second blast and the debris.
SampleBuffer CombatSounds::Explosion(Noise& noise, int variant)
{
    RequireVariant("explosion", variant, 2);
    const bool big = variant == 2;
    const double length = big ? 3.0 : 2.4;
    SampleBuffer blast(kSampleRate, length);
    blast.MixIn(SoundLayers::Tick(kSampleRate, noise, 1800.0, 0.02), 0.0, 0.8f);
    blast.MixIn(SoundLayers::Burst(kSampleRate, noise, {length, 5000.0, 250.0, 0.8, 0.003, big ? 0.45 : 0.35, 0.3}), 0.0);
    // The low rumble is what makes it feel heavy.
    blast.MixIn(SoundLayers::Burst(kSampleRate, noise, {length, 220.0, 90.0, 1.0, 0.01, big ? 0.8 : 0.6, 1.0}), 0.0, 1.2f);
    blast.MixIn(SoundLayers::Thud(kSampleRate, noise, {length, 70.0, 30.0, 0.4, big ? 0.6 : 0.45, 0.0, 100.0, 0.1}), 0.0, 0.8f);
    if (big) {
        // Starting 0.13 s in, this is heard as a second blast rather than merging with the first.
        blast.MixIn(SoundLayers::Burst(kSampleRate, noise, {1.5, 4000.0, 300.0, 0.5, 0.002, 0.25, 0.3}), 0.13, 0.7f);
        for (int debris = 0; debris < 24; ++debris) {
            const double at = noise.Uniform(0.25, 1.4);
            // Later debris is quieter. A piece at 0.4 s gets at most 0.2, one at 1.3 s at most
            // 0.02; since the time stays within 1.4, the factor cannot turn negative.
            const float level = static_cast<float>(noise.Uniform(0.05, 0.2) * (1.4 - at));
            blast.MixIn(SoundLayers::Tick(kSampleRate, noise, noise.Uniform(1500.0, 4000.0), noise.Uniform(0.002, 0.006)), at,
                        level);
        }
    }
    Reverb::Apply(blast, {0.85, 0.5, 0.3});
    return blast;
}

SampleBuffer CombatSounds::Swing(Noise& noise)
{
    return SoundLayers::Whoosh(kSampleRate, noise, {0.3, 300.0, 1800.0, 0.4, 1.2});
}

SampleBuffer CombatSounds::DeathPop(Noise& noise)
{
    // A quick "pop" and a soft puff of smoke as the fighter vanishes.
    Oscillator pop(Waveform::Sine, kSampleRate);
    Oscillator bloop(Waveform::Sine, kSampleRate);
    SampleBuffer vanish = SampleBuffer::Generate(kSampleRate, 0.5, [&](double t) {
        const double first = pop.Next(Envelope::Glide(900.0, 180.0, t, 0.06)) * Envelope::Percussive(t, 0.001, 0.045);
        // The second pop comes 0.05 s later. Until then the shifted time is negative, so
        // Percussive gives 0 and Glide holds 520 Hz: the oscillator runs on unheard and fades in
        // over 2 ms.
        const double second = bloop.Next(Envelope::Glide(520.0, 260.0, t - 0.05, 0.08)) *
                              Envelope::Percussive(t - 0.05, 0.002, 0.05);
        return first + 0.5 * second;
    });
    Filter snap(FilterMode::BandPass, kSampleRate, 1.5);
    vanish.MixIn(SampleBuffer::Generate(kSampleRate, 0.06, [&](double t) {
                     return snap.Process(noise.White(), 1200.0) * Envelope::Percussive(t, 0.0003, 0.012);
                 }),
                 0.0, 0.8f);
    vanish.MixIn(SoundLayers::Burst(kSampleRate, noise, {0.45, 2500.0, 500.0, 0.3, 0.02, 0.09, 0.2}), 0.01, 0.3f);
    return vanish;
}

}  // namespace Tumblekin::Synth
