/*
 * Builds the song data for two loops; no sound is made here. Each theme function spells out its
 * harmony as a string of chord letters, fetches a drum list from a helper, and writes bass, melody
 * and pad as literals in the returned plan. These parts describe the same bars independently and
 * nothing here compares their lengths, so adding or removing a bar means editing the chord string,
 * drum list, melody and pad string together.
 */
#include "MusicTracks.h"

#include <string>
#include <vector>

namespace Tumblekin::Synth {

namespace {

// Looks up each symbol's position in names and copies the chord at that same position, so names
// and chords must be listed in the same order. With names "afcge", 'c' is at index 2 and picks the
// third chord. An unknown letter makes find return npos, and at() then throws std::out_of_range.
std::vector<BarChord> Progression(const std::vector<BarChord>& chords, const std::string& symbols,
                                  const std::string& names)
{
    std::vector<BarChord> bars;
    for (char symbol : symbols) {
        bars.push_back(chords.at(names.find(symbol)));
    }
    return bars;
}

void Repeat(std::vector<DrumBar>& bars, const DrumBar& bar, int count)
{
    for (int i = 0; i < count; ++i) {
        bars.push_back(bar);
    }
}

// Three sections of eight bars, each seven repeats plus a fill or ending, giving 24 bars to match
// the fight chord string.
std::vector<DrumBar> FightDrums()
{
    const DrumBar verse{"X...x...X...x.x.", "....X.......X...", "x.x.x.x.x.x.x.x."};
    const DrumBar verseFill{"X...x...X...x...", "....X.......XxXX", "x.x.x.x.x.x.x.x."};
    const DrumBar drive{"X..x..x.X..x..x.", "....X.......X..x", "xxXxxxXxxxXxxxXx"};
    const DrumBar driveFill{"X...x...X.......", "....X...X.X.XXXX", "xxXxxxXxxxXx...."};
    const DrumBar chorus{"X...x...X...x.x.", "....X.......X...", "x.o.x.o.x.o.x.o."};
    const DrumBar ending{"X...x...X.......", "....X...X.X.Xx..", "x.o.x.o.x.x....."};
    std::vector<DrumBar> bars;
    Repeat(bars, verse, 7);
    bars.push_back(verseFill);
    Repeat(bars, drive, 7);
    bars.push_back(driveFill);
    Repeat(bars, chorus, 7);
    bars.push_back(ending);
    // Bars 0, 8 and 16 open the three sections. The list holds copies, so setting the flag here
    // leaves the other repeats of the pattern without a crash.
    for (std::size_t bar : {0u, 8u, 16u}) {
        bars[bar].crash = true;
    }
    return bars;
}

// Two sections of eight bars, 16 in all, with the section openings at bars 0 and 8 taking the
// crash.
std::vector<DrumBar> ArenaDrums()
{
    const DrumBar verse{"X.......X.x.....", "....X.......X...", "x.x.x.x.x.x.x.o."};
    const DrumBar verseFill{"X.......X.x.....", "....X.......XxXx", "x.x.x.x.x.x....."};
    const DrumBar lift{"X.....x.X.x.....", "....X.......X.x.", "x.xxx.xxx.xxx.o."};
    const DrumBar ending{"X.....x.X.......", "....X.....x.X.x.", "x.xxx.xxx.x....."};
    std::vector<DrumBar> bars;
    Repeat(bars, verse, 7);
    bars.push_back(verseFill);
    Repeat(bars, lift, 7);
    bars.push_back(ending);
    bars[0].crash = true;
    bars[8].crash = true;
    return bars;
}

// The hook of the fight theme, over Am F C G.
const char* const kFightHook =
    "A4:.5 C5:.5 E5:1 D5:.5 C5:.5 E5:1 | F5:1.5 E5:.5 C5:1 A4:1 | "
    "G4:.5 C5:.5 E5:1 G5:1 E5:1 | D5:1.5 B4:.5 D5:1 r:1 | ";

}  // namespace

SongPlan MusicTracks::FightTheme()
{
    // The voicings stay between notes 55 and 65, so a chord change moves the upper tones only a
    // little, while the bass root is given separately and lower.
    const std::vector<BarChord> chords = {
        {45, {57, 60, 64}},  // a: A minor
        {41, {57, 60, 65}},  // f: F major
        {48, {55, 60, 64}},  // c: C major
        {43, {55, 59, 62}},  // g: G major
        {40, {56, 59, 64}},  // e: E major, pulling back to A minor at the loop's start
    };
    SongPlan plan;
    plan.bpm = 150.0;
    // Three groups of eight symbols, one per drum section. The last bar is e, which leads into the
    // a of bar 0 when the loop wraps.
    plan.bars = Progression(chords, "afcgafcg" "fgaafgee" "afcgafge", "afcge");
    plan.drums = FightDrums();
    // Eight half-beat steps fill the four-beat bar. Intervals are relative to the root, so over A
    // minor (45) the line runs 45, 45, 57, 45, 45, 57, 45, 52.
    plan.bassPattern = {{0.0, 0.5, 0}, {0.5, 0.5, 0}, {1.0, 0.5, 12}, {1.5, 0.5, 0},
                        {2.0, 0.5, 0}, {2.5, 0.5, 12}, {3.0, 0.5, 0}, {3.5, 0.5, 7}};
    // Every bar adds up to four beats, 96 in total, or 38.4 s at 150 BPM. The hook ends in a
    // separator so the next note does not run into its last token, and the leading std::string is
    // what lets + join the pieces.
    plan.melody = std::string(kFightHook) +
                  "A4:.5 C5:.5 E5:1 D5:.5 C5:.5 E5:1 | F5:1.5 E5:.5 C5:1 A4:1 | "
                  "G5:.5 E5:.5 C5:1 E5:.5 G5:.5 C6:1 | B5:1 A5:.5 G5:.5 D5:1 r:1 | "
                  "A5:1.5 G5:.5 F5:1 C5:1 | D5:.5 G5:.5 B5:1 A5:.5 G5:.5 D5:1 | "
                  "E5:1.5 A5:.5 C6:2 | B5:.5 A5:.5 E5:1 r:2 | "
                  "A5:1.5 G5:.5 F5:1 A5:1 | B5:1.5 C6:.5 D6:1 B5:1 | "
                  "G#5:2 B5:1 E6:1 | D6:.5 C6:.5 B5:.5 G#5:.5 E5:1 r:1 | " +
                  kFightHook +
                  "A4:.5 C5:.5 E5:1 D5:.5 C5:.5 E5:1 | F5:1.5 E5:.5 C5:1 A4:1 | "
                  "D5:.5 G5:.5 B5:1 D6:1 B5:1 | G#5:1 B5:.5 G#5:.5 E5:1 r:1";
    // The pad rests for the first eight bars and enters with the drive drums at bar 8.
    plan.padBars = "........pppppppppppppppp";
    plan.chordStyle = ChordStyle::Arpeggio;
    plan.leadVoice = LeadVoice::SquareLead;
    plan.bassVoice = BassVoice::Pumping;
    plan.echoBeats = 0.75;
    plan.seed = 101;
    return plan;
}

SongPlan MusicTracks::ArenaTheme()
{
    const std::vector<BarChord> chords = {
        {43, {55, 59, 62}},  // G: G major
        {40, {55, 59, 64}},  // e: E minor
        {48, {55, 60, 64}},  // C: C major
        {50, {54, 57, 62}},  // D: D major, the turn back home to G
        {45, {57, 60, 64}},  // a: A minor
    };
    SongPlan plan;
    plan.bpm = 116.0;
    plan.bars = Progression(chords, "GeCDGeCD" "eCGDeCaD", "GeCDa");
    plan.drums = ArenaDrums();
    // Beat 1 to 1.5 is left empty, which gives the line its bounce; the other steps run up to the
    // next one.
    plan.bassPattern = {{0.0, 1.0, 0}, {1.5, 0.5, 0}, {2.0, 1.0, 7}, {3.0, 0.5, 12}, {3.5, 0.5, 7}};
    // Sixteen bars of four beats, 64 in total, or about 33.1 s at 116 BPM.
    plan.melody =
        "B4:1 D5:.5 G5:.5 F#5:.5 G5:.5 D5:1 | E5:1.5 G5:.5 B4:1 E5:1 | "
        "C5:.5 E5:.5 G5:1 A5:.5 G5:.5 E5:1 | F#5:1.5 E5:.5 D5:1 r:1 | "
        "B4:1 D5:.5 G5:.5 B5:1 A5:.5 G5:.5 | G5:1 E5:1 B4:1 E5:1 | "
        "E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1 | A5:2 F#5:1 r:1 | "
        "G5:1.5 F#5:.5 E5:1 B4:1 | C5:.5 E5:.5 G5:1 E5:1 C5:1 | "
        "D5:1.5 B4:.5 G4:1 B4:1 | A4:.5 D5:.5 F#5:1 A5:1 F#5:1 | "
        "B5:1.5 A5:.5 G5:1 E5:1 | E5:.5 G5:.5 C6:1 B5:1 G5:1 | "
        "A5:1 C6:.5 B5:.5 A5:1 E5:1 | F#5:1 A5:.5 F#5:.5 D5:1 r:1";
    plan.padBars = "....pppppppppppp";
    plan.chordStyle = ChordStyle::OffbeatStabs;
    plan.leadVoice = LeadVoice::BellLead;
    plan.bassVoice = BassVoice::Round;
    plan.echoBeats = 0.75;
    plan.seed = 202;
    return plan;
}

}  // namespace Tumblekin::Synth
