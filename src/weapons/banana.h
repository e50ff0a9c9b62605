#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Tumblekin {

// The bazooka's banana: the fighter it hits loses its balance on both weak points and skids and
// spins for 40 steps, then gets up again.
class banana : public engine::Component {
public:
    const char* TypeName() const override { return "banana"; }

    // A fighter has been hit and is spinning ("état": state). Run-time state.
    bool Etat = false;
    // Steps left in the spin (40 at the hit); the banana goes at 1. Units: physics steps.
    int timeDisapear = 0;
    // The fighter that was hit ("parent stickman"). Run-time state.
    engine::Handle<engine::GameObject> Parentstick;
    // The fighter's first weak point held while it spins. Run-time state.
    engine::Handle<engine::Rigidbody2D> Corps1;
    // The fighter's second weak point held while it spins. Run-time state.
    engine::Handle<engine::Rigidbody2D> Corps2;
    // The spin's torque, -500 or +500 drawn at the hit. Units: torque (× step length as impulse).
    float rotationSide = 500.0f;

    // Length of the spin. Units: physics steps.
    static inline const Tuned<int> kSpinSteps{"weapons", "banana", "spinSteps", 40};
    // Size of the spin's torque (its sign is drawn). Units: torque.
    static inline const Tuned<float> kSpin{"weapons", "banana", "spin", 500.0f};
    // Drag on the held weak points while the fighter skids.
    static inline const Tuned<float> kSkidDrag{"weapons", "banana", "skidDrag", 100.0f};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void Reset();
    void Hold(engine::Rigidbody2D& body);
    void ReleaseHeld();
};

}  // namespace Tumblekin
