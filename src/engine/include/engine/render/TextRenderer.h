#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAlignment.h"

namespace engine {

// Text in the world (fighter labels, floating numbers), in DejaVu Sans.
// characterSize is the height of a line in world units before the transform's
// scale; the text is placed by `alignment` relative to the transform's position.
class TextRenderer : public Renderer {
public:
    const char* TypeName() const override { return "TextRenderer"; }

    std::string text;
    float characterSize = 0.5f;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    Color outlineColor = Color::Clear();  // a shadow-like edge when alpha > 0

    void SetText(std::string value) { text = std::move(value); }
    void AppendDraws(DrawList& list, const RenderView& view) const override;
};

}  // namespace engine
