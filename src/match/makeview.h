#pragma once

#include "engine/core/Component.h"
#include "state/Tuned.h"

namespace Tumblekin {

// A pulsing object: its size breathes ten percent either side of its authored size, by a
// hundred-and-fiftieth of it per physics step. New-item badges flatten while they pulse.
class makeview : public engine::Component {
public:
    const char* TypeName() const override { return "makeview"; }

    // The object's scale now. Units: scale factor.
    float taille = 0.0f;
    // The authored scale, taken on start. Units: scale factor.
    float normaltaille = 0.0f;
    // The largest scale of the pulse. Units: scale factor.
    float Maxtaille = 0.0f;
    // The smallest scale of the pulse. Units: scale factor.
    float Mintaille = 0.0f;
    // True while the object is growing.
    bool grow = false;
    // New-item badge: its height follows half its width, so it flattens.
    bool newButtonGrwo = false;

    // Pulse bounds as a factor either side of the authored scale.
    static inline const Tuned<float> kSwing{"match", "makeview", "swing", 1.1f};
    // Steps to change the scale by the authored scale. Units: physics steps (0.02 s).
    static inline const Tuned<float> kStepsPerSize{"match", "makeview", "stepsPerSize", 150.0f};

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
