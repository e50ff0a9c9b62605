/*
 * Turns a song plan into a seamless music loop. The constructor checks the plan's shape; Render
 * then draws drums, bass, chords, pad and lead into separate buffers, adds reverb, mixes them and
 * masters the result. The buffers are longer than the loop so that releases and echoes can ring
 * on, and FoldTail adds that overhang back onto the beginning. Notes stay out of the last half
 * beat, and StartInsideQuietEnd moves the seam into that gap. Positions are counted in beats and
 * turned into seconds by SecondsAt.
 */
#include "MusicRenderer.h"

#include "Echo.h"
#include "Mastering.h"
#include "Pitch.h"
#include "Reverb.h"
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tumblekin::Synth {

namespace {

constexpr double kBeatsPerBar = 4.0;
// A quarter beat per step makes 4 / 0.25 = 16 steps in a bar, the count that the drum patterns and
// the arpeggio table are built on.
constexpr double kStepBeats = 0.25;
constexpr double kTailSeconds = 4.0;
// No note may start in this last stretch of the loop, and gates are cut where it begins.
constexpr double kQuietEndBeats = 0.5;

// Gives the loudness of a pattern character. Any character not listed is a rest, so a dot or a
// dash works equally well. The 'o' counts as a hit of 0.7 in any part, but RenderDrums also reads
// it as an open hat.
double StepLevel(char symbol)
{
    switch (symbol) {
    case 'X':
        return 1.0;
    case 'x':
        return 0.75;
    case 'o':
        return 0.7;
    default:
        return 0.0;
    }
}

// Has to run before a pattern is indexed by step. The message counts bars from 1.
void RequireSixteenSteps(const std::string& pattern, std::size_t bar, const char* part)
{
    if (pattern.size() != 16) {
        throw std::invalid_argument(std::string(part) + " pattern of bar " + std::to_string(bar + 1) + " has " +
                                    std::to_string(pattern.size()) + " steps, not 16");
    }
}

}  // namespace

MusicRenderer::MusicRenderer(const SongPlan& plan)
    : plan_(plan),
      noise_(plan.seed),
      band_(plan.sampleRate, noise_),
      secondsPerBeat_(60.0 / plan.bpm),
      totalBeats_(kBeatsPerBar * static_cast<double>(plan.bars.size()))
{
    // The render loops use one bar number to index all three lists, so their sizes must agree. The
    // sixteen steps within each drum bar are checked later, in RenderDrums.
    if (plan.bars.empty() || plan.drums.size() != plan.bars.size() || plan.padBars.size() != plan.bars.size()) {
        throw std::invalid_argument("song plan needs one chord, one drum bar and one pad mark per bar (" +
                                    std::to_string(plan.bars.size()) + " chords, " + std::to_string(plan.drums.size()) +
                                    " drum bars, " + std::to_string(plan.padBars.size()) + " pad marks)");
    }
    if (Score::Length(plan.melody) > totalBeats_) {
        throw std::invalid_argument("melody runs " + std::to_string(Score::Length(plan.melody)) +
                                    " beats, longer than the loop's " + std::to_string(totalBeats_));
    }
}

double MusicRenderer::LoopSeconds() const
{
    return SecondsAt(totalBeats_);
}

double MusicRenderer::SecondsAt(double beat) const
{
    return beat * secondsPerBeat_;
}

bool MusicRenderer::Playable(double beat) const
{
    // The small margin settles rounding at the border: in a four-bar loop of 16 beats, a note at
    // 15.5, or a hair below it, counts as inside the quiet end, while one at 15.25 still plays.
    return beat < totalBeats_ - kQuietEndBeats - 1e-9;
}

double MusicRenderer::ClampGate(double beat, double beats) const
{
    // Expects a beat that passed Playable; otherwise the gate could come out negative. In a
    // 16-beat loop at 120 bpm, a two-beat note at 15 is cut to half a beat, 0.25 s, and the factor
    // 0.92 makes that 0.23 s. That last factor leaves a small gap between neighbouring notes.
    const double end = std::min(beat + beats, totalBeats_ - kQuietEndBeats);
    return SecondsAt(end - beat) * 0.92;
}

void MusicRenderer::RenderDrums(SampleBuffer& stem)
{
    for (std::size_t bar = 0; bar < plan_.drums.size(); ++bar) {
        const DrumBar& drums = plan_.drums[bar];
        RequireSixteenSteps(drums.kick, bar, "kick");
        RequireSixteenSteps(drums.snare, bar, "snare");
        RequireSixteenSteps(drums.hat, bar, "hat");
        const double barBeat = kBeatsPerBar * static_cast<double>(bar);
        // No Playable check is needed, since a bar starts at least four beats before the loop
        // ends.
        if (drums.crash) {
            stem.MixIn(band_.Crash(0.35), SecondsAt(barBeat));
        }
        for (std::size_t step = 0; step < 16; ++step) {
            const double beat = barBeat + kStepBeats * static_cast<double>(step);
            if (!Playable(beat)) {
                continue;
            }
            const double at = SecondsAt(beat);
            if (const double level = StepLevel(drums.kick[step]); level > 0.0) {
                stem.MixIn(band_.Kick(level), at);
            }
            if (const double level = StepLevel(drums.snare[step]); level > 0.0) {
                stem.MixIn(band_.Snare(level * 0.8), at);
            }
            if (const double level = StepLevel(drums.hat[step]); level > 0.0) {
                stem.MixIn(band_.Hat(level * 0.3, drums.hat[step] == 'o'), at);
            }
        }
    }
}

void MusicRenderer::RenderBass(SampleBuffer& stem)
{
    for (std::size_t bar = 0; bar < plan_.bars.size(); ++bar) {
        const double barBeat = kBeatsPerBar * static_cast<double>(bar);
        for (const BassStep& step : plan_.bassPattern) {
            const double beat = barBeat + step.beat;
            if (!Playable(beat)) {
                continue;
            }
            // The pattern stores semitones above the bar's root, so one pattern follows all the
            // chords.
            const double frequency = Pitch::Frequency(plan_.bars[bar].bassRoot + step.interval);
            const double gate = ClampGate(beat, step.beats);
            stem.MixIn(plan_.bassVoice == BassVoice::Pumping ? band_.PumpingBass(frequency, gate)
                                                              : band_.RoundBass(frequency, gate),
                       SecondsAt(beat));
        }
    }
}

void MusicRenderer::RenderChords(SampleBuffer& stem)
{
    // The arpeggio climbs root, third, fifth, octave and back; stabs hit every off-beat.
    static const int kArpOrder[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 2, 1, 3};
    for (std::size_t bar = 0; bar < plan_.bars.size(); ++bar) {
        const BarChord& chord = plan_.bars[bar];
        const double barBeat = kBeatsPerBar * static_cast<double>(bar);
        if (plan_.chordStyle == ChordStyle::Arpeggio) {
            for (int step = 0; step < 16; ++step) {
                const double beat = barBeat + kStepBeats * step;
                if (!Playable(beat)) {
                    continue;
                }
                const int index = kArpOrder[step];
                // A three-note chord has no tone at index 3, so the root an octave up stands in
                // for it; a chord with four tones plays its own. The chord needs at least one
                // tone.
                const int note = index < static_cast<int>(chord.tones.size()) ? chord.tones[index] : chord.tones[0] + 12;
                const double accent = step % 4 == 0 ? 1.0 : 0.7;
                stem.MixIn(band_.ArpPluck(Pitch::Frequency(note), accent), SecondsAt(beat));
            }
        } else {
            for (int offbeat = 0; offbeat < 4; ++offbeat) {
                // Stabs fall on 0.5, 1.5, 2.5 and 3.5 beats into the bar. In the last bar the
                // fourth lies on the border of the quiet end and is dropped.
                const double beat = barBeat + offbeat + 0.5;
                if (!Playable(beat)) {
                    continue;
                }
                for (int note : chord.tones) {
                    stem.MixIn(band_.Stab(Pitch::Frequency(note + 12), ClampGate(beat, 0.3)), SecondsAt(beat), 0.5f);
                }
            }
        }
    }
}

void MusicRenderer::RenderPad(SampleBuffer& stem)
{
    for (std::size_t bar = 0; bar < plan_.bars.size(); ++bar) {
        if (plan_.padBars[bar] != 'p') {
            continue;
        }
        const double beat = kBeatsPerBar * static_cast<double>(bar);
        for (int note : plan_.bars[bar].tones) {
            stem.MixIn(band_.Pad(Pitch::Frequency(note), ClampGate(beat, kBeatsPerBar)), SecondsAt(beat), 0.4f);
        }
    }
}

void MusicRenderer::RenderLead(SampleBuffer& stem)
{
    for (const ScoreNote& note : Score::Parse(plan_.melody)) {
        if (!Playable(note.beat)) {
            continue;
        }
        const double frequency = Pitch::Frequency(note.midi);
        const double gate = ClampGate(note.beat, note.beats);
        stem.MixIn(plan_.leadVoice == LeadVoice::SquareLead ? band_.SquareLead(frequency, gate)
                                                            : band_.BellLead(frequency, gate),
                   SecondsAt(note.beat));
    }
    // The delay is given in beats, so the repeats stay in time at any tempo.
    Echo::Apply(stem, {SecondsAt(plan_.echoBeats), 0.3, 0.25, 0.5});
}

void MusicRenderer::FoldTail(SampleBuffer& mix) const
{
    const std::size_t loopFrames = mix.FrameAt(LoopSeconds());
    for (std::size_t i = loopFrames; i < mix.Size(); ++i) {
        // Whatever rings past the loop's end is added to its beginning, as if the previous pass
        // were still fading: in an 8 s loop, the sound at 8.5 s lands at 0.5 s.
        mix[i - loopFrames] += mix[i];
    }
    mix.Resize(loopFrames);
}

void MusicRenderer::StartInsideQuietEnd(SampleBuffer& mix) const
{
    // Moving the loop's start a quarter beat back puts the seam in the middle
    // of the hushed half beat: the file starts and ends quietly (so it also
    // joins the other track cleanly) and still loops onto itself unchanged.
    std::vector<float> samples = mix.Samples();
    // The last quarter beat moves to the front, so the first downbeat comes that much later in the
    // file. At 120 bpm the shift is 0.125 s. The minimum keeps the iterator below from passing the
    // start of the vector.
    const std::size_t leadIn = std::min(samples.size(), mix.FrameAt(SecondsAt(kQuietEndBeats / 2.0)));
    std::rotate(samples.begin(), samples.end() - static_cast<std::ptrdiff_t>(leadIn), samples.end());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        mix[i] = samples[i];
    }
}

SampleBuffer MusicRenderer::Render()
{
    const double renderSeconds = LoopSeconds() + kTailSeconds;
    const int rate = plan_.sampleRate;
    SampleBuffer drums(rate, renderSeconds);
    SampleBuffer bass(rate, renderSeconds);
    SampleBuffer chords(rate, renderSeconds);
    SampleBuffer pad(rate, renderSeconds);
    SampleBuffer lead(rate, renderSeconds);
    // Drums and pad draw from the same noise source, so changing the order of these calls changes
    // how they sound.
    RenderDrums(drums);
    RenderBass(bass);
    RenderChords(chords);
    RenderPad(pad);
    RenderLead(lead);

    SampleBuffer music(rate, renderSeconds);
    SampleBuffer space(rate, renderSeconds);
    // Chords, pad and lead reach the mix only through this shared reverb buffer. The drums get a
    // reverb with settings of their own, and the bass stays dry.
    space.MixIn(chords, 0.0, 0.3f);
    space.MixIn(pad, 0.0, 0.25f);
    space.MixIn(lead, 0.0, 0.4f);
    Reverb::Apply(space, {0.7, 0.45, 0.22});
    Reverb::Apply(drums, {0.3, 0.5, 0.06});
    music.MixIn(drums, 0.0, 0.75f);
    music.MixIn(bass, 0.0, 0.5f);
    music.MixIn(space, 0.0);
    // Folding has to follow the reverbs, so that their tails wrap round too, and come before the
    // rotation, which needs a buffer of exactly one loop.
    FoldTail(music);
    StartInsideQuietEnd(music);
    // The seam carries no DC and is only a few samples from silence, so the
    // loop's own ends need just a very short fade.
    Mastering::Finish(music, {-1.5, 1.15, 0.7, false, 0.003, 0.006});
    return music;
}

}  // namespace Tumblekin::Synth
