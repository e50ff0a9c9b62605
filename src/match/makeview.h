#pragma once

#include "engine/core/Component.h"
#include "state/Tuned.h"

namespace Tumblekin {

// A pulsing object: its size breathes ten percent either side of its authored size, by a
// hundred-and-fiftieth of it per physics step. New-item badges flatten while they pulse.
class makeview : public engine::Component {
public:
    const char* TypeName() const override { return "makeview"; }

    float taille = 0.0f;
    float normaltaille = 0.0f;
    float Maxtaille = 0.0f;
    float Mintaille = 0.0f;
    bool grow = false;
    bool newButtonGrwo = false;

    static inline const Tuned<float> kSwing{"match", "makeview", "swing", 1.1f};
    static inline const Tuned<float> kStepsPerSize{"match", "makeview", "stepsPerSize", 150.0f};

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
