#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and gates a whole branch of the UI: alpha multiplies the opacity of
// everything below; interactable false makes the buttons below ignore presses;
// blocksRaycasts false lets presses pass through the branch's graphics to
// whatever lies beneath. Nested groups combine (alpha multiplies, any false wins).
class CanvasGroup : public Component {
public:
    const char* TypeName() const override { return "CanvasGroup"; }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
