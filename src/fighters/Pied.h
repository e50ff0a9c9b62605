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

    engine::Handle<engine::Rigidbody2D> rg;      // the fighter's head
    engine::Handle<engine::Rigidbody2D> rgPied;  // this foot
    engine::Vec2 jump;
    bool haut = false;
    float puissanceJump = 0.0f;
    bool IsPlayer = false;  // reserved
    engine::Handle<PlayerDirection> DirectionJoueur;
    int TimeControll = 0;

    // Head-lift speed on the ground (plus puissanceJump) and on a bounce pad.
    static inline const Tuned<float> kGroundLift{"fighters", "Pied", "groundLift", 5.5f};
    static inline const Tuned<float> kBounceLift{"fighters", "Pied", "bounceLift", 25.0f};
    // Steps after touching down during which the foot keeps lifting.
    static inline const Tuned<int> kLiftSteps{"fighters", "Pied", "liftSteps", 101};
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
