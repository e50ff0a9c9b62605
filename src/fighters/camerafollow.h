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

    // The object the camera chases.
    engine::Handle<engine::GameObject> Joueur;
    // Not a position: the horizontal chase velocity of the last step. Units: world units per second.
    float xpos = 0.0f;
    // Not a position: the vertical chase velocity of the last step. Units: world units per second.
    float ypos = 0.0f;
    // Not a time: the camera settles this far to the right of Joueur. Units: world units.
    float delay = 0.0f;

    // Gain of the chase: velocity per unit of gap. Units: 1/second.
    static inline const Tuned<float> kChaseGain{"fighters", "camerafollow", "chaseGain", 3.0f};

    void FixedUpdate() override;
};

}  // namespace Tumblekin
