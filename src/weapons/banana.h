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

    bool Etat = false;
    int timeDisapear = 0;
    engine::Handle<engine::GameObject> Parentstick;
    engine::Handle<engine::Rigidbody2D> Corps1;
    engine::Handle<engine::Rigidbody2D> Corps2;
    float rotationSide = 500.0f;

    static inline const Tuned<int> kSpinSteps{"weapons", "banana", "spinSteps", 40};
    static inline const Tuned<float> kSpin{"weapons", "banana", "spin", 500.0f};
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
