#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// A fighter's shield bubble: grows from its base size to `sizeMax` when switched on, and shrinks
// by one unit per weapon hit once it has nearly reached full size.
class BouclierAbility : public engine::Component {
public:
    const char* TypeName() const override { return "BouclierAbility"; }

    // The bubble's scale when it is switched on, taken from its object before the first use. Units: scale factor.
    float sizeBase = 0.0f;
    // Scale the bubble grows to. Units: scale factor.
    float sizeMax = 6.0f;
    // The bubble's scale now; each weapon hit after it has nearly grown takes 1 off. Units: scale factor.
    float size = 0.0f;
    // Scale added every step while the bubble grows and is unhurt. Units: scale factor per physics step (0.02 s).
    float growFactor = 0.5f;
    // True once a weapon has struck the bubble: it stops growing until switched on again.
    bool attackedShield = false;
    // True once the bubble is past five sixths of sizeMax; only then do hits shrink it.
    bool reachMaxSize = false;
    // The full size sizeMax gets back once the shield has recharged. Units: scale factor.
    float OriginalSize = 6.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // A weapon struck the bubble.
    void TakeHit();

private:
    void ApplySize();
    bool baseTaken_ = false;
};

}  // namespace Tumblekin
