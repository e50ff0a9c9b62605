#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumblekin {

// A moving platform (or saw, or train): it rests, travels by `Moove1` for `time1Max` steps,
// travels by `Moove2` for `time2Max` steps, rests again, and so on, while the match runs.
// Speeds are per second along the object's own axes; a body on the object is moved through the
// physics step, so it carries and pushes the fighters it meets.
class MovibleObject : public engine::Component {
public:
    const char* TypeName() const override { return "MovibleObject"; }

    // Velocity of the first move, along the object's own axes. Units: world units per second.
    engine::Vec2 Moove1;
    // Length of the first move. Units: physics steps (0.02 s).
    int time1Max = 0;
    // Steps left of the first move. Units: physics steps (0.02 s).
    int time1Actual = 0;
    // Velocity of the second move, along the object's own axes. Units: world units per second.
    engine::Vec2 Moove2;
    // Length of the second move. Units: physics steps (0.02 s).
    int time2Max = 0;
    // Steps left of the second move. Units: physics steps (0.02 s).
    int time2Actual = 0;
    // Length of the rest between cycles. Units: physics steps (0.02 s).
    int timePauseMax = 0;
    // Steps left of the rest. Units: physics steps (0.02 s).
    int timePauseActual = 0;
    // Phase now: kFirstMove, kSecondMove or kPause.
    int state = kPause;

    // Phase: travelling by Moove1.
    static constexpr int kFirstMove = 1;
    // Phase: travelling by Moove2.
    static constexpr int kSecondMove = 2;
    // Phase: resting.
    static constexpr int kPause = 3;

    void OnEnable() override;
    void FixedUpdate() override;

    // One step of the cycle (the match running).
    void Step();

private:
    void MoveBy(engine::Vec2 speed);
};

}  // namespace Tumblekin
