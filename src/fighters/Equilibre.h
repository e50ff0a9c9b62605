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

    // The body this component rights (its own), looked up on start.
    engine::Handle<engine::Rigidbody2D> rb2D;
    // Righting speed for the next step. Units: degrees per second.
    float revSpeed = 50.0f;
    // Stun from hits: while 1 or more, no righting and it falls to (stun - 1) / 1.1 each step.
    float stun = 0.0f;
    // Reserved; nothing reads it.
    engine::Handle<engine::Rigidbody2D> rg;  // reserved
    // Reserved; nothing reads it.
    engine::Vec2 jump;                       // reserved
    // Reserved; nothing reads it.
    engine::Handle<engine::GameObject> Epel; // reserved
    // This component itself, looked up on start.
    engine::Handle<Equilibre> equil;
    // z of the body's orientation quaternion (sine of half its turn), sampled every step. Units: none, -1 to 1.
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
