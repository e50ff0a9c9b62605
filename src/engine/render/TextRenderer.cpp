/*
 * Puts a world-space string into the draw list as a single Text item. The component registration
 * at the top ties field names to members, while AppendDraws copies style and sort keys into the
 * item and stores the characters in the list, leaving only an offset and a length in the item.
 */
#include "engine/render/TextRenderer.h"

#include "WorldItems.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// The bool exists only so that the registration runs during static initialisation. Values go row
// by row, three to a row: MiddleRight is 1 * 3 + 2 = 5.
const bool kAlignment = [] {
    RegisterEnum<TextAlignment>("TextAlignment", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                                  {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                                  {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
    return true;
}();

const ComponentRegistration<TextRenderer> kTextRenderer("TextRenderer", [](auto& f) {
    using T = TextRenderer;
    f.Field("text", &T::text)
        .Field("characterSize", &T::characterSize)
        .Field("color", &T::color)
        .Field("alignment", &T::alignment)
        .Field("bold", &T::bold)
        .Field("outlineColor", &T::outlineColor)
        .Field("sortingLayer", static_cast<SortingLayer T::*>(&Renderer::sortingLayer))
        .Field("sortingOrder", static_cast<int T::*>(&Renderer::sortingOrder));
});
}  // namespace

void TextRenderer::AppendDraws(DrawList& list, const RenderView& view) const {
    // Returning before BeginWorldItem matters: that call already adds an item to the list.
    if (text.empty() || color.a <= 0.0f) return;
    const Transform& t = transform();
    DrawItem& item = BeginWorldItem(list, *this, t.position().z);
    item.kind = DrawKind::Text;
    // The right-hand map applies first: local to world, then world to screen.
    item.transform = view.worldToScreen * LocalToWorld(t);
    item.size = {0.0f, 0.0f};  // the alignment point is the transform's position
    item.color = color;
    item.outlineColor = outlineColor;
    item.fontSize = characterSize;
    item.bold = bold;
    item.alignment = alignment;
    item.textOffset = list.AddText(text);
    item.textLength = static_cast<std::uint32_t>(text.size());
}

}  // namespace engine
