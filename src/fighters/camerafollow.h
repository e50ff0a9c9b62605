#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// A camera that chases one object every physics step, settling `delay` units to its right.
class camerafollow : public engine::Component {
public:
    const char* TypeName() const override { return "camerafollow"; }

    engine::Handle<engine::GameObject> Joueur;
    float xpos = 0.0f;
    float ypos = 0.0f;
    float delay = 0.0f;

    static inline const Tuned<float> kChaseGain{"fighters", "camerafollow", "chaseGain", 3.0f};

    void FixedUpdate() override;
};

}  // namespace Tumblekin
