#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// A fighter's shield bubble: grows from its base size to `sizeMax` when switched on, and shrinks
// by one unit per weapon hit once it has nearly reached full size.
class BouclierAbility : public engine::Component {
public:
    const char* TypeName() const override { return "BouclierAbility"; }

    float sizeBase = 0.0f;
    float sizeMax = 6.0f;
    float size = 0.0f;
    float growFactor = 0.5f;
    bool attackedShield = false;
    bool reachMaxSize = false;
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
