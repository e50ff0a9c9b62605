#pragma once

#include <string_view>

namespace Tumblekin::Synth {

// Note names to MIDI numbers and frequencies (A4 = MIDI 69 = 440 Hz).
class Pitch {
public:
    static double Frequency(double midiNote);
    // "A4", "C#5", "Bb3"; throws std::invalid_argument naming the bad note.
    static int Parse(std::string_view name);
};

}  // namespace Tumblekin::Synth
