#pragma once

#include "engine/core/Math.h"
#include "presentation/EaseType.h"

namespace Tumblekin {

// The curves shared by every tween of the menus. `t` is the time into the run
// and `d` its length; `t` is deliberately not clamped, so a run that overshoots
// by part of a frame overshoots its value by the same part (the end of the run
// snaps it back).
class Easing {
public:
    Easing() = delete;

    // from + curve(t / d) * (to - from); an unknown curve gives 0.
    static float changeValue(float from, float to, float t, float d, EaseType type);
    static engine::Vec2 changeVector2(engine::Vec2 from, engine::Vec2 to, float t, float d, EaseType type);
    static engine::Vec3 changeVector3(engine::Vec3 from, engine::Vec3 to, float t, float d, EaseType type);

    // The same curves with start b and change c.
    static float Linear(float t, float b, float c, float d);
    static float EaseInQuad(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
};

}  // namespace Tumblekin
