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

    // The arrow's body; its own when none is set.
    engine::Handle<engine::Rigidbody2D> rb;
    // Turn taken off the flight angle so that the picture points along the flight. Units: degrees.
    float angleRot = 90.0f;
    // The arrow has struck something and sticks; it stops turning.
    bool HasTouch = false;
    // Steps until the arrow vanishes, counting down; 8 when it sticks. Units: physics steps (0.02 s).
    // Not reset when fired again: it is 1 when the arrow vanishes and counts on from there.
    int TimeDestroy = 0;
    // The small explosion left where the arrow vanishes.
    engine::Handle<engine::GameObject> shootExplosion;

    // TimeDestroy when the arrow sticks: it vanishes 7 steps later. Units: physics steps.
    static inline const Tuned<int> kStuckSteps{"weapons", "arrow", "stuckSteps", 8};

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace Tumblekin
