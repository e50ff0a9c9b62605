#include "presentation/TextWriter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/UIText.h"

namespace Tumblekin {
namespace {

// Bytes of the UTF-8 character that starts at `at`, so accents never show half-typed.
size_t CharacterLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - at);
}

}  // namespace

void TextWriter::Start() {
    _text = GetComponent<engine::UIText>();
    if (playOnAwake) Play();
}

void TextWriter::Play() { StartCoroutine(Typing()); }

engine::Routine TextWriter::Typing() {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    std::string shown = startingText;
    Show(shown);
    const size_t found = TargetText.find(startingText);
    if (found == std::string::npos) {
        engine::Log::Error("TextWriter on " + gameObject().Path() + ": the starting text \"" + startingText +
                           "\" is not part of \"" + TargetText + "\"");
        co_return;
    }
    size_t next = found + startingText.size();
    while (shown.size() < TargetText.size() && next < TargetText.size()) {
        // The starting text stays up for one cycle too, so the player sees where typing begins.
        co_await engine::WaitForSeconds(cycleDuration);
        const size_t length = CharacterLength(TargetText, next);
        shown += TargetText.substr(next, length);
        next += length;
        Show(shown);
    }
}

void TextWriter::Show(const std::string& shown) {
    if (engine::UIText* label = _text.Get()) label->SetText(shown);
}

}  // namespace Tumblekin
