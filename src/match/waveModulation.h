#pragma once

#include "engine/core/Component.h"
#include "state/Tuned.h"

namespace Tumblekin {

// A shimmer: the object's width wanders up and down in tiny random steps between two bounds,
// like heat over lava or light on water.
class waveModulation : public engine::Component {
public:
    const char* TypeName() const override { return "waveModulation"; }

    float Mod = 0.0f;
    bool Grow = false;

    static inline const Tuned<float> kUpperBound{"match", "waveModulation", "upperBound", 0.06f};
    static inline const Tuned<float> kLowerBound{"match", "waveModulation", "lowerBound", 0.02f};
    static inline const Tuned<float> kMaxStep{"match", "waveModulation", "maxStep", 0.0001f};

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
