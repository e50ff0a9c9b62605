#pragma once

#include <string>

#include "engine/render/TextAlignment.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI label in DejaVu Sans inside its rectangle, wrapped at the rectangle's
// width. fontSize is the line height in canvas units. Texts do not catch
// presses unless raycastTarget is turned on (they are off by default).
class UIText : public Graphic {
public:
    UIText();
    const char* TypeName() const override { return "UIText"; }

    std::string text;
    int fontSize = 32;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    bool wrap = true;

    void SetText(std::string value) { text = std::move(value); }

    void AppendDraws(DrawList& list, const UIDrawContext& context) const override;
};

}  // namespace engine
