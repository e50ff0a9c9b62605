/*
 * Describes a text element's editable fields to the component registry and turns the element into
 * one text draw item. AppendDraws changes nothing in the component: position, clip and inherited
 * alpha come from the context, and the result goes into the draw list.
 */
#include "engine/ui/UIText.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {
const ComponentRegistration<UIText> kUIText("UIText", [](auto& f) {
    using T = UIText;
    // `&Graphic::color` is a pointer to a member of Graphic, so the cast makes it a member pointer
    // of UIText like the fields below.
    f.Field("color", static_cast<Color T::*>(&Graphic::color))
        .Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget))
        .Field("text", &T::text)
        .Field("fontSize", &T::fontSize)
        .Field("alignment", &T::alignment)
        .Field("bold", &T::bold)
        .Field("wrap", &T::wrap);
});
}  // namespace

UIText::UIText() {
    raycastTarget = false;
    color = Color{0.2f, 0.2f, 0.2f, 1.0f};
}

void UIText::AppendDraws(DrawList& list, const UIDrawContext& context) const {
    if (text.empty() || fontSize <= 0) return;
    Color drawn = EffectiveColor();
    // Alphas multiply: a text alpha of 0.5 under a context alpha of 0.5 draws at 0.25.
    drawn.a *= context.alpha;
    if (drawn.a <= 0.0f) return;
    DrawItem& item = list.Add();
    item.kind = DrawKind::Text;
    item.transform = context.localToScreen * Affine2::Translation(context.rect.Center());
    item.size = {context.rect.width, context.rect.height};
    item.color = drawn;
    item.fontSize = static_cast<float>(fontSize);
    item.bold = bold;
    item.wrap = wrap;
    item.alignment = alignment;
    // The item stores an offset and length instead of the string. `item` is still in use here, so
    // AddText must not move the list's items.
    item.textOffset = list.AddText(text);
    item.textLength = static_cast<std::uint32_t>(text.size());
    item.clipped = context.clipped;
    item.clip = context.clip;
}

}  // namespace engine
