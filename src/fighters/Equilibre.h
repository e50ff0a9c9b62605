#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class Rigidbody2D;
class GameObject;
}  // namespace engine

namespace Tumblekin {

// Turns a torso segment (or any part given one) back towards upright every step, unless a hit
// stunned it.
class Equilibre : public engine::Component {
public:
    const char* TypeName() const override { return "Equilibre"; }

    engine::Handle<engine::Rigidbody2D> rb2D;
    float revSpeed = 50.0f;
    float stun = 0.0f;
    engine::Handle<engine::Rigidbody2D> rg;  // reserved
    engine::Vec2 jump;                       // reserved
    engine::Handle<engine::GameObject> Epel; // reserved
    engine::Handle<Equilibre> equil;
    float rot = 0.0f;

    // Righting gain: degrees per second per unit of the half-angle sine.
    static inline const Tuned<float> kRightingGain{"fighters", "Equilibre", "rightingGain", -5000.0f};

    void Start() override;
    void FixedUpdate() override;

    // z of the orientation quaternion of a rotation: sin of half the angle. The angle is first
    // brought into (-180, 180] so a fighter that has spun round once rights itself the short way.
    static float QuaternionZ(float degrees);
};

}  // namespace Tumblekin
