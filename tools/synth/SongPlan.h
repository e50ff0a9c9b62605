#pragma once

#include <string>
#include <vector>

namespace Tumblekin::Synth {

struct BarChord {
    int bassRoot;            // MIDI note of the bass root
    std::vector<int> tones;  // MIDI notes of the chord voicing
};

// One bar of drums, sixteen steps per pattern: 'x' hit, 'X' accented hit,
// 'o' open hat (hat pattern only), '.' nothing.
struct DrumBar {
    std::string kick;
    std::string snare;
    std::string hat;
    bool crash = false;  // a crash cymbal on the downbeat
};

struct BassStep {
    double beat;    // within the bar
    double beats;   // gate length
    int interval;   // semitones above the bar's root
};

enum class ChordStyle { Arpeggio, OffbeatStabs };
enum class LeadVoice { SquareLead, BellLead };
enum class BassVoice { Pumping, Round };

// Everything that makes one music loop: tempo, harmony, parts and sounds.
struct SongPlan {
    int sampleRate = 44100;
    double bpm = 120.0;
    std::vector<BarChord> bars;
    std::vector<DrumBar> drums;       // one per bar
    std::vector<BassStep> bassPattern;
    std::string melody;               // score text over the whole loop
    std::string padBars;              // one character per bar, 'p' where the pad plays
    ChordStyle chordStyle = ChordStyle::Arpeggio;
    LeadVoice leadVoice = LeadVoice::SquareLead;
    BassVoice bassVoice = BassVoice::Pumping;
    double echoBeats = 0.75;          // lead echo delay
    unsigned seed = 1;
};

}  // namespace Tumblekin::Synth
