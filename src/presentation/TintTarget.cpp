/*
 * Finds the component that carries an object's colour and reads or writes it there. Each call
 * looks the slot up again, so no pointer is kept between calls and a component added or removed in
 * the meantime is taken into account.
 */
#include "presentation/TintTarget.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Tumblekin {
namespace {

// The colour slot of the first painted component, in the order the menus rely on.
engine::Color* ColourSlot(engine::GameObject& object) {
    if (auto* image = object.GetComponent<engine::UIImage>()) return &image->color;
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) return &sprite->color;
    if (auto* text = object.GetComponent<engine::UIText>()) return &text->color;
    return nullptr;
}

}  // namespace

std::optional<engine::Color> TintTarget::colour() const {
    if (engine::Color* slot = ColourSlot(object_)) return *slot;
    return std::nullopt;
}

void TintTarget::SetColour(engine::Color colour) const {
    if (engine::Color* slot = ColourSlot(object_)) *slot = colour;
}

void TintTarget::SetAlpha(float alpha) const {
    if (engine::Color* slot = ColourSlot(object_)) {
        slot->a = alpha;
        return;
    }
    // A group is reached only when the object has no image, sprite or text; a ColourOnly target
    // stops here.
    if (reach_ != Reach::ColourOrGroup) return;
    if (auto* group = object_.GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

}  // namespace Tumblekin
