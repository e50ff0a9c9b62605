#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Switches its object off a set number of steps after it was switched on. Other behaviours
// lengthen a life by setting `time` negative, or shorten it by raising `time`.
class DestroyInTime : public engine::Component {
public:
    const char* TypeName() const override { return "DestroyInTime"; }

    // Steps since switched on; set negative for a longer life, raised for a shorter. Units: physics steps (0.02 s).
    int time = 0;
    // Step count at which the object switches itself off. Units: physics steps (0.02 s).
    int timeToDesactive = 140;

    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
