/*
 * Registers CanvasGroup and its fields by name; the behaviour lies with the code that reads the
 * groups, such as Button::IsInteractable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace {
const ComponentRegistration<CanvasGroup> kCanvasGroup("CanvasGroup", [](auto& f) {
    f.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
});
}  // namespace

}  // namespace engine
