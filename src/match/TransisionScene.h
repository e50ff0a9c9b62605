#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// The black fade overlay: present when the scene starts, it fades the scene in; shown later, it
// fades the screen to black.
class TransisionScene : public engine::Component {
public:
    const char* TypeName() const override { return "TransisionScene"; }

    float Transparent = 0.0f;
    float SpeedTrans = 0.0f;  // opacity change per physics step
    bool Transition = false;  // fading to black

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
