#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Placed in a scene or template: shortly after its object starts it asks for an interstitial
// (when the remote settings allow one and the pause since the last one is over), then removes
// its whole object hierarchy.
class AdBreak : public engine::Component {
public:
    float delay = 1.0f;  // real seconds

    const char* TypeName() const override { return "AdBreak"; }
    void Start() override;

private:
    engine::Routine ShowAfterDelay();
    void RemoveHierarchy();
};

}  // namespace Tumblekin
