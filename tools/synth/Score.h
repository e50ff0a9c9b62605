#pragma once

#include <string_view>
#include <vector>

namespace Tumblekin::Synth {

struct ScoreNote {
    double beat;   // start, in beats from the start of the track
    double beats;  // written length
    int midi;
};

// A melody written as text: "E5:1 A5:.5 G5:.5 | r:2 C6:2". Each token is a
// note name (or r for a rest) and a length in beats; '|' marks a bar line and
// is only there for the reader.
class Score {
public:
    // Throws std::invalid_argument naming the bad token and its position.
    static std::vector<ScoreNote> Parse(std::string_view text, double startBeat = 0.0);
    // Total length in beats, rests included.
    static double Length(std::string_view text);
};

}  // namespace Tumblekin::Synth
