#pragma once

#include "engine/core/Handle.h"
#include "fighters/CustomRagdollState.h"

namespace Tumblekin {

// The face controller of side 1 (the human's fighter). The hit model and the health bars address the side's face
// through `instance`: the last one created.
class CustomExpressionPlayer : public CustomRagdollState {
public:
    const char* TypeName() const override { return "CustomExpressionPlayer"; }

    // The side 1 face controller last created; empty when the scene has none.
    static inline engine::Handle<CustomExpressionPlayer> instance;

    void Awake() override;
};

}  // namespace Tumblekin
