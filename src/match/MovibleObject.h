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

    engine::Vec2 Moove1;
    int time1Max = 0;
    int time1Actual = 0;
    engine::Vec2 Moove2;
    int time2Max = 0;
    int time2Actual = 0;
    int timePauseMax = 0;
    int timePauseActual = 0;
    int state = kPause;

    static constexpr int kFirstMove = 1;
    static constexpr int kSecondMove = 2;
    static constexpr int kPause = 3;

    void OnEnable() override;
    void FixedUpdate() override;

    // One step of the cycle (the match running).
    void Step();

private:
    void MoveBy(engine::Vec2 speed);
};

}  // namespace Tumblekin
