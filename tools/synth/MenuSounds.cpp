/*
 * Builds the menu and match-flow effects by layering short synthesised sounds. Most methods fill
 * or generate a buffer, mix further layers into it at chosen start times and gains, and where
 * wanted run an echo or reverb over the finished sum so that all layers share one space. Callbacks
 * keep oscillator and filter state between samples, so they depend on being run in time order. The
 * caller's noise source supplies both hiss and random parameters; each draw advances it, so adding
 * or moving one changes the sounds that follow.
 */
#include "MenuSounds.h"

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

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Eases from 0 at edge0 to 1 at edge1 with zero slope at both ends, so the gains and pitches it
// steers start and stop moving without a jolt. Values outside the range are held at 0 or 1. The
// edges must differ, since their distance is the divisor.
double Smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

SampleBuffer MenuSounds::UiClick(Noise& noise)
{
    Oscillator tone(Waveform::Sine, kSampleRate);
    SampleBuffer click = SampleBuffer::Generate(kSampleRate, 0.07, [&](double t) {
        // The fast downward glide makes the sine read as a click and not as a note; the quiet
        // noise tick mixed in below sharpens its attack.
        const double frequency = Envelope::Glide(2300.0, 1300.0, t, 0.012);
        return tone.Next(frequency) * Envelope::Percussive(t, 0.0006, 0.009);
    });
    click.MixIn(SoundLayers::Tick(kSampleRate, noise, 4500.0, 0.0025), 0.0, 0.35f);
    return click;
}

SampleBuffer MenuSounds::Unlock(Noise& noise)
{
    SampleBuffer chime(kSampleRate, 1.4);
    const char* notes[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i) {
        const double frequency = Pitch::Frequency(Pitch::Parse(notes[i]));
        // The notes enter 0.07 s apart, the last at 0.21 s, and are mixed into one buffer so that
        // they overlap into a chord.
        chime.MixIn(SoundLayers::Bell(kSampleRate, frequency, 1.1, 0.5), 0.07 * i, 0.8f);
    }
    // A soft rising sparkle under the arpeggio.
    chime.MixIn(SoundLayers::Whoosh(kSampleRate, noise, {0.45, 2500.0, 9000.0, 0.6, 3.0}), 0.0, 0.25f);
    // The echo comes after the mixing, so it repeats the bells and the sparkle together.
    Echo::Apply(chime, {0.12, 0.3, 0.25, 0.6});
    return chime;
}

SampleBuffer MenuSounds::FightButton(Noise& noise)
{
    SampleBuffer sting(kSampleRate, 1.2);
    sting.MixIn(SoundLayers::Thud(kSampleRate, noise, {0.95, 150.0, 42.0, 0.08, 0.2, 0.6, 1800.0, 0.03}), 0.0);
    // A bright A power chord stab with a closing filter: the "go!" of the button.
    const double chord[] = {Pitch::Frequency(57), Pitch::Frequency(64), Pitch::Frequency(69), Pitch::Frequency(76)};
    std::vector<Oscillator> saws;
    for (int i = 0; i < 8; ++i) {
        // Random start phases keep the eight saws from lining up at the first sample, which would
        // give a harsh spike.
        saws.emplace_back(Waveform::Saw, kSampleRate, noise.Uniform(0.0, 1.0));
    }
    Filter tone(FilterMode::LowPass, kSampleRate, 1.2);
    sting.MixIn(SampleBuffer::Generate(kSampleRate, 0.9, [&](double t) {
                    double sum = 0.0;
                    for (int i = 0; i < 8; ++i) {
                        // Saws work in pairs: i / 2 picks the chord note and the parity of i picks
                        // the side of the detuning. For i = 5 that is chord[2] at 1.003 times its
                        // pitch.
                        const double detune = i % 2 == 0 ? 0.997 : 1.003;
                        sum += saws[i].Next(chord[i / 2] * detune);
                    }
                    const double cutoff = Envelope::Glide(6000.0, 700.0, t, 0.5);
                    return tone.Process(static_cast<float>(sum * 0.2), cutoff) *
                           Envelope::Percussive(t, 0.004, 0.22);
                }),
                0.0, 0.8f);
    // Crash cymbal wash.
    Filter hiss(FilterMode::HighPass, kSampleRate, 0.7);
    // The noise starts together with the thud and the chord, so the three layers are heard as one
    // hit.
    sting.MixIn(SampleBuffer::Generate(kSampleRate, 1.0, [&](double t) {
                    return hiss.Process(noise.White(), 5500.0) * Envelope::Percussive(t, 0.001, 0.3);
                }),
                0.0, 0.3f);
    Reverb::Apply(sting, {0.5, 0.4, 0.2});
    return sting;
}

// Renders one voice whose pitch, vowel, timing and breathiness are drawn once, before the samples,
// and then stay fixed. Those draws are what make the forty voices of CrowdCheer sound like
// different people.
SampleBuffer MenuSounds::CrowdVoice(Noise& noise, double length)
{
    // One spectator shouting "aah"/"yeah": a buzzing glottal tone plus breath,
    // shaped by two vowel formants, with a pitch lift as the shout starts.
    const double pitch = noise.Uniform(130.0, 330.0);
    const double vibratoRate = noise.Uniform(4.5, 7.0);
    const double firstFormant = noise.Uniform(550.0, 850.0);
    const double secondFormant = noise.Uniform(1050.0, 1750.0);
    const double attack = noise.Uniform(0.08, 0.3);
    const double release = noise.Uniform(0.3, 0.9);
    const double breath = noise.Uniform(0.25, 0.6);
    Oscillator glottis(Waveform::Saw, kSampleRate, noise.Uniform(0.0, 1.0));
    Filter first(FilterMode::BandPass, kSampleRate, 5.0);
    Filter second(FilterMode::BandPass, kSampleRate, 6.0);
    Filter third(FilterMode::BandPass, kSampleRate, 6.0);
    const double thirdFormant = noise.Uniform(2400.0, 3200.0);
    const AdsrShape shape{attack, 0.3, 0.75, release};
    // The gate ends one release before the end, so the fade finishes with the buffer: a length of
    // 2.0 s with a release of 0.5 s holds until 1.5 s. The floor of 0.1 s keeps the gate positive
    // if a caller asks for less than the release time.
    const double gate = std::max(0.1, length - release);
    return SampleBuffer::Generate(kSampleRate, length, [&](double t) {
        // The pitch rises by 18 % over one and a half attacks, then from 60 % of the gate sinks by
        // 8 points, ending at 1.10 times the base pitch.
        const double lift = 1.0 + 0.18 * Smoothstep(0.0, attack * 1.5, t) - 0.08 * Smoothstep(gate * 0.6, length, t);
        const double vibrato = 1.0 + 0.025 * std::sin(kTwoPi * vibratoRate * t);
        // The two weights add up to 1, so a breathier voice trades tone for noise and does not
        // simply get louder.
        const double source = (1.0 - breath) * glottis.Next(pitch * lift * vibrato) + breath * noise.White();
        const float voiced = static_cast<float>(source);
        // The formant filters run side by side on the same source and are summed; chained, each
        // narrow band would remove what the others let through.
        const double vowel = first.Process(voiced, firstFormant) + 0.6 * second.Process(voiced, secondFormant) +
                             0.3 * third.Process(voiced, thirdFormant);
        return vowel * Envelope::Adsr(shape, t, gate);
    });
}

SampleBuffer MenuSounds::CrowdCheer(Noise& noise)
{
    constexpr double kLength = 3.8;
    SampleBuffer crowd(kSampleRate, kLength);
    // Voices pile in over the first moments so the cheer swells instead of starting as a wall.
    for (int voice = 0; voice < 40; ++voice) {
        // Multiplying two draws crowds the starts towards zero, with 0.9 s as the latest possible.
        const double start = noise.Uniform(0.0, 0.9) * noise.Uniform(0.3, 1.0);
        // The cap keeps a voice inside the buffer. With the present numbers even the latest start
        // leaves 2.85 s, more than the longest draw of 2.8 s, so it takes effect only if kLength
        // shrinks or the ranges grow.
        const double length = std::min(kLength - start - 0.05, noise.Uniform(1.2, 2.8));
        crowd.MixIn(CrowdVoice(noise, length), start, static_cast<float>(noise.Uniform(0.5, 1.0)));
    }
    // The roar of the rest of the stands under the nearer voices.
    Filter murmur(FilterMode::BandPass, kSampleRate, 0.8);
    crowd.MixIn(SampleBuffer::Generate(kSampleRate, kLength, [&](double t) {
                    // The product of two slow sines with unrelated rates stays between -1 and 1,
                    // so the gain wanders between 0.5 and 1.0 without an obvious pulse.
                    const double sway = 0.75 + 0.25 * std::sin(kTwoPi * 1.3 * t) * std::sin(kTwoPi * 0.7 * t + 1.0);
                    // The roar rises over the first 0.7 s and sinks from 1.6 s on, reaching zero
                    // exactly at the end of the buffer.
                    const double swell = Smoothstep(0.0, 0.7, t) * (1.0 - Smoothstep(1.6, kLength, t));
                    return murmur.Process(noise.Pink(), 900.0) * sway * swell;
                }),
                0.0, 0.8f);
    // Scattered clapping.
    Filter clapTone(FilterMode::BandPass, kSampleRate, 1.5);
    for (int clap = 0; clap < 90; ++clap) {
        const double at = noise.Uniform(0.2, 2.6);
        // Claps thin out with the cheer: one at 2.1 s is halfway between the edges and keeps half
        // its level.
        const double level = noise.Uniform(0.1, 0.3) * (1.0 - Smoothstep(1.4, 2.8, at));
        const double brightness = noise.Uniform(1100.0, 2200.0);
        crowd.MixIn(SampleBuffer::Generate(kSampleRate, 0.06, [&](double t) {
                        return clapTone.Process(noise.White(), brightness) * Envelope::Percussive(t, 0.0005, 0.01);
                    }),
                    at, static_cast<float>(level));
    }
    // A few fans whistling: rising glides that settle into a wavering note.
    for (int whistle = 0; whistle < 3; ++whistle) {
        Oscillator tone(Waveform::Sine, kSampleRate);
        const double top = noise.Uniform(2200.0, 3000.0);
        const double length = noise.Uniform(0.6, 1.1);
        crowd.MixIn(SampleBuffer::Generate(kSampleRate, length, [&](double t) {
                        // The whistle slides up from 55 % of its top note, for example from 1320
                        // to 2400 Hz, with a 1 % waver at 6 Hz on top.
                        const double pitch = Envelope::Glide(top * 0.55, top, t, 0.18) * (1.0 + 0.01 * std::sin(kTwoPi * 6.0 * t));
                        // The gate stops 0.2 s before the end, which is just the release time, so
                        // the whistle fades out fully within its buffer.
                        return tone.Next(pitch) * Envelope::Adsr({0.04, 0.2, 0.7, 0.2}, t, length - 0.2);
                    }),
                    noise.Uniform(0.3, 1.4), static_cast<float>(noise.Uniform(0.05, 0.09)));
    }
    Reverb::Apply(crowd, {0.8, 0.5, 0.3});
    return crowd;
}

SampleBuffer MenuSounds::Knockout(Noise& noise)
{
    SampleBuffer knockout(kSampleRate, 3.2);
    // Thud, gong and noise burst all start at zero so that they fuse into a single blow.
    knockout.MixIn(SoundLayers::Thud(kSampleRate, noise, {1.0, 130.0, 38.0, 0.12, 0.28, 0.8, 2500.0, 0.04}), 0.0);
    // A gong: the bell of the ring marking the end of the fight.
    ClangShape gong{3.2, 110.0, {{1.0, 1.0, 1.1}, {1.47, 0.6, 0.9}, {2.09, 0.5, 0.7}, {2.56, 0.35, 0.5},
                                 {3.2, 0.25, 0.4}, {4.1, 0.15, 0.3}},
                    0.8, 0.3};
    knockout.MixIn(SoundLayers::Clang(kSampleRate, noise, gong), 0.0, 0.45f);
    knockout.MixIn(SoundLayers::Burst(kSampleRate, noise, {0.6, 4000.0, 300.0, 0.2, 0.001, 0.08, 0.5}), 0.0, 0.5f);
    Reverb::Apply(knockout, {0.85, 0.45, 0.35});
    return knockout;
}

SampleBuffer MenuSounds::BoneBreak(Noise& noise)
{
    SampleBuffer crack(kSampleRate, 0.5);
    crack.MixIn(SoundLayers::Thud(kSampleRate, noise, {0.3, 150.0, 60.0, 0.04, 0.06, 0.3, 1200.0, 0.02}), 0.0, 0.6f);
    // A bone gives way as a quick run of splintering cracks, each weaker than the one before.
    double at = 0.0;
    double level = 1.0;
    for (int splinter = 0; splinter < 8; ++splinter) {
        crack.MixIn(SoundLayers::Tick(kSampleRate, noise, noise.Uniform(1200.0, 2800.0), noise.Uniform(0.003, 0.009)),
                    at, static_cast<float>(level));
        // The gaps between cracks vary from 8 to 30 ms, so the run has no steady rhythm. The
        // eighth crack starts at 0.21 s at the latest, well inside the 0.5 s buffer. If each
        // factor were 0.7, it would play at about 8 % of the first one's level.
        at += noise.Uniform(0.008, 0.03);
        level *= noise.Uniform(0.55, 0.85);
    }
    Filter snap(FilterMode::BandPass, kSampleRate, 4.0);
    crack.MixIn(SampleBuffer::Generate(kSampleRate, 0.1, [&](double t) {
                    return snap.Process(noise.White(), 2600.0) * Envelope::Percussive(t, 0.0003, 0.012);
                }),
                0.0, 0.7f);
    return crack;
}

SampleBuffer MenuSounds::Zombie(Noise& noise)
{
    // A groan: a low, wobbling glottal tone with vocal fry, its vowel moving uh -> aa -> oh.
    constexpr double kLength = 1.6;
    Oscillator glottis(Waveform::Saw, kSampleRate);
    Oscillator sub(Waveform::Square, kSampleRate);
    Filter first(FilterMode::BandPass, kSampleRate, 4.0);
    Filter second(FilterMode::BandPass, kSampleRate, 5.0);
    Filter jitterFilter(FilterMode::LowPass, kSampleRate, 0.7);
    Filter throat(FilterMode::LowPass, kSampleRate, 0.7);
    SampleBuffer groan = SampleBuffer::Generate(kSampleRate, kLength, [&](double t) {
        // An 8 Hz low-pass turns white noise into a slow random drift but removes nearly all of
        // its energy, hence the factor of 40 ahead of it.
        const double jitter = jitterFilter.Process(noise.White() * 40.0f, 8.0);
        const double pitch = Envelope::Glide(98.0, 78.0, t, kLength) * (1.0 + 0.06 * std::sin(kTwoPi * 2.7 * t) + 0.04 * jitter);
        // Tremolo at 31 Hz between 0.4 and 1.0 is fast enough to be heard as a rattle in the
        // voice. It acts on the tone alone; the breath noise is added after it.
        const double fry = 0.7 + 0.3 * std::sin(kTwoPi * 31.0 * t);
        const double source = (0.65 * glottis.Next(pitch) + 0.25 * sub.Next(pitch * 0.5)) * fry + 0.15 * noise.White();
        const double openness = Envelope::Hump(t, kLength, 0.4);
        // Both formants move with one openness value, so the vowel opens and closes as a whole: at
        // 1 they stand at 780 and 1200 Hz, at 0 at 480 and 850 Hz.
        const double f1 = 480.0 + 300.0 * openness;
        const double f2 = 850.0 + 350.0 * openness;
        const float voiced = static_cast<float>(source);
        const double vowel = first.Process(voiced, f1) + 0.5 * second.Process(voiced, f2);
        // A closed, muffled throat: no hiss above the vowel.
        return throat.Process(static_cast<float>(vowel), 2200.0) * Envelope::Adsr({0.2, 0.5, 0.8, 0.5}, t, kLength - 0.5);
    });
    Reverb::Apply(groan, {0.5, 0.6, 0.2});
    return groan;
}

SampleBuffer MenuSounds::Coin(Noise& noise)
{
    // The classic two-note pickup: a short B5, then a ringing E6.
    Oscillator low(Waveform::Square, kSampleRate);
    Oscillator high(Waveform::Square, kSampleRate);
    Filter soften(FilterMode::LowPass, kSampleRate, 0.7);
    const double first = Pitch::Frequency(Pitch::Parse("B5"));
    const double second = Pitch::Frequency(Pitch::Parse("E6"));
    SampleBuffer coin = SampleBuffer::Generate(kSampleRate, 0.6, [&](double t) {
        // The first note is let go at 0.07 s, just as the second starts, and its 0.01 s release
        // bridges the change.
        const double firstNote = low.Next(first) * Envelope::Adsr({0.002, 0.05, 0.8, 0.01}, t, 0.07);
        // Shifting the time starts the second envelope at 0.07 s. Before that the argument is
        // negative, so this needs Percussive to be silent for negative times.
        const double secondNote = high.Next(second) * Envelope::Percussive(t - 0.07, 0.002, 0.15);
        return soften.Process(static_cast<float>(0.5 * (firstNote + secondNote)), 7000.0);
    });
    coin.MixIn(SoundLayers::Tick(kSampleRate, noise, 6000.0, 0.002), 0.0, 0.2f);
    Echo::Apply(coin, {0.08, 0.2, 0.15, 0.5});
    return coin;
}

// Renders one brass note. The length is separate from the gate and has to leave room for the 0.3 s
// release: LevelUp pairs a gate of 0.07 with 0.4 and one of 0.75 with 1.1.
SampleBuffer MenuSounds::Brass(double frequency, double gate, double length)
{
    Oscillator saw(Waveform::Saw, kSampleRate);
    Oscillator detuned(Waveform::Saw, kSampleRate, 0.37);
    Oscillator pulse(Waveform::Square, kSampleRate, 0.0, 0.3);
    Filter horn(FilterMode::LowPass, kSampleRate, 1.1);
    const AdsrShape shape{0.025, 0.25, 0.7, 0.3};
    return SampleBuffer::Generate(kSampleRate, length, [&](double t) {
        // One envelope value sets both loudness and filter cutoff: at the sustain level of 0.7 the
        // cutoff is 2950 Hz, at the full attack peak 4000 Hz.
        const double level = Envelope::Adsr(shape, t, gate);
        // The vibrato deepens evenly over the first 0.3 s, so the short pickup notes stay almost
        // straight.
        const double vibrato = 1.0 + 0.006 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3);
        const double raw = saw.Next(frequency * vibrato) + detuned.Next(frequency * vibrato * 1.004) +
                           0.5 * pulse.Next(frequency * vibrato);
        // Brass brightens as it gets louder.
        return horn.Process(static_cast<float>(raw * 0.4), 500.0 + 3500.0 * level) * level;
    });
}

SampleBuffer MenuSounds::LevelUp(Noise& noise)
{
    SampleBuffer fanfare(kSampleRate, 1.9);
    const int pickup[] = {60, 64, 67};
    for (int i = 0; i < 3; ++i) {
        // The three pickup notes climb a C major triad 0.09 s apart. The next step of that rhythm
        // falls at 0.27 s, where the full chord, bass note, bell and thud all land.
        fanfare.MixIn(Brass(Pitch::Frequency(pickup[i]), 0.07, 0.4), 0.09 * i, 0.6f);
    }
    for (int note : {60, 64, 67, 72}) {
        fanfare.MixIn(Brass(Pitch::Frequency(note), 0.75, 1.1), 0.27, 0.45f);
    }
    fanfare.MixIn(Brass(Pitch::Frequency(48), 0.75, 1.1), 0.27, 0.5f);
    fanfare.MixIn(SoundLayers::Bell(kSampleRate, Pitch::Frequency(96), 1.0, 0.4), 0.27, 0.35f);
    fanfare.MixIn(SoundLayers::Thud(kSampleRate, noise, {0.75, 120.0, 45.0, 0.06, 0.15, 0.3, 1500.0, 0.02}), 0.27, 0.5f);
    Reverb::Apply(fanfare, {0.7, 0.4, 0.3});
    return fanfare;
}

SampleBuffer MenuSounds::CountdownTick(Noise& noise)
{
    // A wood block: two inharmonic modes that die almost at once.
    Oscillator body(Waveform::Sine, kSampleRate);
    Oscillator overtone(Waveform::Sine, kSampleRate);
    // The two modes are about 2.73 apart in ratio, not a whole number, so they don't merge into
    // one pitched note. The upper one fades faster, leaving the lower one to finish the sound.
    SampleBuffer tick = SampleBuffer::Generate(kSampleRate, 0.18, [&](double t) {
        return body.Next(1050.0) * Envelope::Percussive(t, 0.0005, 0.03) +
               0.4 * overtone.Next(2870.0) * Envelope::Percussive(t, 0.0005, 0.012);
    });
    tick.MixIn(SoundLayers::Tick(kSampleRate, noise, 2500.0, 0.002), 0.0, 0.3f);
    return tick;
}

SampleBuffer MenuSounds::LockDenied(Noise& noise)
{
    // Two short dissonant buzzes: "nuh-uh".
    SampleBuffer buzz(kSampleRate, 0.4);
    for (int pulse = 0; pulse < 2; ++pulse) {
        // Oscillators and filter are made anew inside the loop, so the second buzz does not
        // inherit filter state from the first.
        Oscillator square(Waveform::Square, kSampleRate);
        Oscillator saw(Waveform::Saw, kSampleRate, noise.Uniform(0.0, 1.0));
        Filter muffle(FilterMode::LowPass, kSampleRate, 0.9);
        // Each buzz is silent by 0.14 s (gate 0.11 plus release 0.03) and the next begins at 0.16
        // s, leaving a short gap that separates the two.
        buzz.MixIn(SampleBuffer::Generate(kSampleRate, 0.16, [&](double t) {
                       // The two pitches lie a semitone apart and beat at about 8.8 Hz, which
                       // gives the roughness.
                       const double raw = square.Next(146.8) + 0.8 * saw.Next(155.6);
                       return muffle.Process(static_cast<float>(raw * 0.5), 1800.0) *
                              Envelope::Adsr({0.004, 0.05, 0.85, 0.03}, t, 0.11);
                   }),
                   0.16 * pulse);
    }
    return buzz;
}

}  // namespace Tumblekin::Synth
