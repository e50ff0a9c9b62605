#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// A shimmer: the object's width wanders up and down in tiny random steps between two bounds,
// like heat over lava or light on water.
class waveModulation : public engine::Component {
public:
    const char* TypeName() const override { return "waveModulation"; }

    float Mod = 0.0f;
    bool Grow = false;

    static constexpr float kUpperBound = 0.06f;
    static constexpr float kLowerBound = 0.02f;
    static constexpr float kMaxStep = 0.0001f;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
