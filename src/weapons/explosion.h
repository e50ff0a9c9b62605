#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class CircleCollider2D;
}

namespace Tumblekin {

// A growing blast: it swells by one unit a step; the first fighter it touches switches its shape
// off and holds its size for 199 steps.
class explosion : public engine::Component {
public:
    const char* TypeName() const override { return "explosion"; }

    // The blast's circle shape, switched off when it first touches a fighter.
    engine::Handle<engine::CircleCollider2D> collision;
    // The blast has touched a fighter and stopped growing. Run-time state.
    bool STOP = false;
    // Steps the blast holds its size (200 after a touch); it grows while below 2. Units: steps.
    int timeToReset = 1;
    // The blast's size this step, growing by one a step ("taille": size). Units: world units (scale).
    float taille = 0.0f;

    // timeToReset after touching a fighter: the blast holds its size this long. Units: physics steps.
    static inline const Tuned<int> kHoldSteps{"weapons", "explosion", "holdSteps", 200};

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& contact) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Touch(int otherLayer, bool throughSensor);

    float startSize_ = 0.0f;
    bool started_ = false;
};

}  // namespace Tumblekin
