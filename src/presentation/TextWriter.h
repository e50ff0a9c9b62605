#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "presentation/TweenType.h"

namespace engine {
class UIText;
}

namespace Tumblekin {

// Types a label out character by character, from startingText (a part of TargetText)
// to the whole of TargetText, on game time.
class TextWriter : public engine::Component {
public:
    // The whole text to type out.
    std::string TargetText = "ENTER_TEXT_HERE";
    // Text shown at the start; the part of TargetText already typed.
    std::string startingText = "ENTER_TEXT_HERE";
    // Start typing by itself.
    bool playOnAwake = true;
    float cycleDuration = 0.0f;  // pause between two characters, in game seconds
    float delay = 0.0f;          // wait before typing starts, in game seconds
    TweenType type = TweenType::Once;  // kept for the content files; typing always runs once

    void Start() override;
    const char* TypeName() const override { return "TextWriter"; }

    void Play();

private:
    engine::Routine Typing();
    void Show(const std::string& shown);

    engine::Handle<engine::UIText> _text;
};

}  // namespace Tumblekin
