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
    std::string TargetText = "ENTER_TEXT_HERE";
    std::string startingText = "ENTER_TEXT_HERE";
    bool playOnAwake = true;
    float cycleDuration = 0.0f;  // pause between two characters
    float delay = 0.0f;          // wait before typing starts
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
