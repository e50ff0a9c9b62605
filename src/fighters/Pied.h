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

class PlayerDirection;

// A foot: while it touches the ground it lifts the fighter's head, which pulls the whole figure
// upright like a string, and it opens the fighter's upward aim for a while.
class Pied : public engine::Component {
public:
    const char* TypeName() const override { return "Pied"; }

    // The fighter's Head, looked up on start: the body this foot lifts.
    engine::Handle<engine::Rigidbody2D> rg;      // the fighter's head
    // This foot's own body, looked up on start.
    engine::Handle<engine::Rigidbody2D> rgPied;  // this foot
    // Head-lift velocity: y is set at each ground contact, x comes from the template. Units: world units per second.
    engine::Vec2 jump;
    // True while the foot is lifting the head.
    bool haut = false;
    // Extra lift added at each ground contact (template value). Units: world units per second.
    float puissanceJump = 0.0f;
    // Reserved; nothing reads it.
    bool IsPlayer = false;  // reserved
    // The fighter's steering, looked up on start; the foot opens its upward aim.
    engine::Handle<PlayerDirection> DirectionJoueur;
    // Steps since the foot last touched ground. Units: physics steps (0.02 s).
    int TimeControll = 0;

    // Head-lift speed on the ground (plus puissanceJump) and on a bounce pad.
    static inline const Tuned<float> kGroundLift{"fighters", "Pied", "groundLift", 5.5f};
    // Head-lift speed on a bounce pad. Units: world units per second.
    static inline const Tuned<float> kBounceLift{"fighters", "Pied", "bounceLift", 25.0f};
    // Steps after touching down during which the foot keeps lifting.
    static inline const Tuned<int> kLiftSteps{"fighters", "Pied", "liftSteps", 101};
    // The upward-aim window a ground contact opens (written to ColTime). Units: physics steps (0.02 s).
    static inline const Tuned<int> kContactColTime{"fighters", "Pied", "contactColTime", 100};

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionExit2D(engine::Collision2D& collision) override;

    // The ground contact rules, by the tag of what the foot touched (tests call them directly).
    void TouchDown(const engine::GameObject& other);
    void LiftOff(const engine::GameObject& other);

private:
    void OpenUpwardAim();
};

}  // namespace Tumblekin
