/*
 * Converts between note names, MIDI numbers and frequencies, without keeping any state.
 */
#include "Pitch.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Tumblekin::Synth {

double Pitch::Frequency(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

int Pitch::Parse(std::string_view name)
{
    const auto fail = [&]() {
        return std::invalid_argument("not a note name: \"" + std::string(name) + "\" (expected e.g. A4, C#5, Bb3)");
    };
    if (name.size() < 2) {
        throw fail();
    }
    static constexpr int kLetterSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') {
        throw fail();
    }
    // Semitones count from C, where the octave number changes: Bb3 is 11 - 1 = 10, then 12 * (3 +
    // 1) + 10 = 58.
    int semitone = kLetterSteps[letter - 'A'];
    std::size_t cursor = 1;
    if (name[cursor] == '#') {
        ++semitone;
        ++cursor;
    } else if (name[cursor] == 'b') {
        --semitone;
        ++cursor;
    }
    // Exactly one octave digit must remain. The length test comes first, so "A#" fails before a
    // read past its end.
    if (cursor + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[cursor]))) {
        throw fail();
    }
    const int octave = name[cursor] - '0';
    return 12 * (octave + 1) + semitone;
}

}  // namespace Tumblekin::Synth
