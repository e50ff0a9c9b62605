#pragma once

#include "engine/core/Component.h"
#include "state/Tuned.h"

namespace Tumblekin {

// A shimmer: the object's width wanders up and down in tiny random steps between two bounds,
// like heat over lava or light on water.
class waveModulation : public engine::Component {
public:
    const char* TypeName() const override { return "waveModulation"; }

    // The object's x scale now. Units: scale factor.
    float Mod = 0.0f;
    // True while the width grows.
    bool Grow = false;

    // Width at which the shimmer turns to shrink. Units: scale factor.
    static inline const Tuned<float> kUpperBound{"match", "waveModulation", "upperBound", 0.06f};
    // Width at which it turns to grow. Units: scale factor.
    static inline const Tuned<float> kLowerBound{"match", "waveModulation", "lowerBound", 0.02f};
    // Largest random change per step. Units: scale factor per physics step.
    static inline const Tuned<float> kMaxStep{"match", "waveModulation", "maxStep", 0.0001f};

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
