#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace Tumblekin {

// A collapsing block: the first touch sets it crumbling, it shrinks away over about seven
// seconds of physics steps and is gone. The block is authored at the scale the collapse starts
// from; a block shown again after collapsing is whole and waits for its next touch.
class chutebloc : public engine::Component {
public:
    const char* TypeName() const override { return "chutebloc"; }

    float time = 0.0f;  // the collapse countdown, also the block's scale; 0 while untouched

    // Scale the collapse starts from (and the countdown's first value).
    static inline const Tuned<float> kCollapseStart{"match", "chutebloc", "collapseStart", 7.0592f};
    // The block's width over its height while it shrinks.
    static inline const Tuned<float> kHeightRatio{"match", "chutebloc", "heightRatio", 2.96f};
    // Scale lost per step. Units: per physics step.
    static inline const Tuned<float> kShrinkPerStep{"match", "chutebloc", "shrinkPerStep", 0.02f};
    // The block vanishes below this scale.
    static inline const Tuned<float> kGoneBelow{"match", "chutebloc", "goneBelow", 0.05f};

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    engine::Vec3 wholeScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace Tumblekin
