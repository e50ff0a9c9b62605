#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Tumblekin {

// An arrow or bullet: it turns to face its flight, sticks where it first touches and vanishes
// seven steps later, leaving its small explosion.
class arrow : public engine::Component {
public:
    const char* TypeName() const override { return "arrow"; }

    engine::Handle<engine::Rigidbody2D> rb;
    float angleRot = 90.0f;
    bool HasTouch = false;
    // Not reset when fired again: it is 1 when the arrow vanishes and counts on from there.
    int TimeDestroy = 0;
    engine::Handle<engine::GameObject> shootExplosion;

    static inline const Tuned<int> kStuckSteps{"weapons", "arrow", "stuckSteps", 8};

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace Tumblekin
