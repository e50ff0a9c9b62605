/*
 * Turns melody text into timed notes. The text is split into tokens, and a single walk over them
 * checks each one and adds up the beats; parsing and measuring share that walk, so both reject the
 * same mistakes.
 */
#include "Score.h"

#include "Pitch.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Tumblekin::Synth {

namespace {

// The text is a view into the caller's string, which must outlive the token; position is a
// zero-based offset kept for error messages.
struct Token {
    std::string_view text;
    std::size_t position;
};

// Only space, newline and '|' separate tokens, so a tab would become part of one. Runs of
// separators and trailing ones yield no empty tokens.
std::vector<Token> SplitTokens(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t cursor = 0;
    while (cursor < text.size()) {
        while (cursor < text.size() && (text[cursor] == ' ' || text[cursor] == '\n' || text[cursor] == '|')) {
            ++cursor;
        }
        const std::size_t start = cursor;
        while (cursor < text.size() && text[cursor] != ' ' && text[cursor] != '\n' && text[cursor] != '|') {
            ++cursor;
        }
        if (cursor > start) {
            tokens.push_back({text.substr(start, cursor - start), start});
        }
    }
    return tokens;
}

double ParseBeats(const Token& token, std::string_view lengthText)
{
    std::string padded(lengthText);
    if (!padded.empty() && padded[0] == '.') {
        padded.insert(padded.begin(), '0');
    }
    double beats = 0.0;
    const auto [end, error] = std::from_chars(padded.data(), padded.data() + padded.size(), beats);
    // The whole text must be consumed, so "1x" is refused along with an empty, zero or negative
    // length.
    if (error != std::errc() || end != padded.data() + padded.size() || beats <= 0.0) {
        throw std::invalid_argument("score token \"" + std::string(token.text) + "\" at character " +
                                    std::to_string(token.position) + " has no positive length in beats");
    }
    return beats;
}

// Walks every token once; returns the beat just after the last note or rest.
double Walk(std::string_view text, double startBeat, std::vector<ScoreNote>* notes)
{
    double beat = startBeat;
    // From beat 0, "E5:1 r:.5 C6:2" gives notes at beats 0 and 1.5 and returns 3.5.
    for (const Token& token : SplitTokens(text)) {
        const std::size_t colon = token.text.find(':');
        if (colon == std::string_view::npos) {
            throw std::invalid_argument("score token \"" + std::string(token.text) + "\" at character " +
                                        std::to_string(token.position) + " needs the form NOTE:BEATS");
        }
        const std::string_view name = token.text.substr(0, colon);
        const double beats = ParseBeats(token, token.text.substr(colon + 1));
        if (name != "r") {
            try {
                const int midi = Pitch::Parse(name);
                // A null list means only the length is wanted, but the name has still been
                // checked.
                if (notes != nullptr) {
                    notes->push_back({beat, beats, midi});
                }
            } catch (const std::invalid_argument& error) {
                // The pitch error does not know where it happened, so it is rethrown with the
                // token's position.
                throw std::invalid_argument("score token at character " + std::to_string(token.position) + ": " +
                                            error.what());
            }
        }
        beat += beats;
    }
    return beat;
}

}  // namespace

std::vector<ScoreNote> Score::Parse(std::string_view text, double startBeat)
{
    std::vector<ScoreNote> notes;
    Walk(text, startBeat, &notes);
    return notes;
}

double Score::Length(std::string_view text)
{
    return Walk(text, 0.0, nullptr);
}

}  // namespace Tumblekin::Synth
