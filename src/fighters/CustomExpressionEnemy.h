#pragma once

#include "engine/core/Handle.h"
#include "fighters/CustomRagdollState.h"

namespace Tumblekin {

// The face controller of side 2 (the computer opponents). The hit model and the health bars address the side's face
// through `instance`: the last one created.
class CustomExpressionEnemy : public CustomRagdollState {
public:
    const char* TypeName() const override { return "CustomExpressionEnemy"; }

    // The side 2 face controller last created; empty when the scene has none.
    static inline engine::Handle<CustomExpressionEnemy> instance;

    void Awake() override;
};

}  // namespace Tumblekin
