/*
 * Computes the tween curves for single numbers and, component by component, for vectors.
 * changeValue turns the two end values into a start and a change, then picks the curve by type.
 * Each curve divides by d, so d must not be zero.
 */
#include "presentation/Easing.h"

namespace Tumblekin {

float Easing::Linear(float t, float b, float c, float d) { return b + c * (t / d); }

float Easing::EaseInQuad(float t, float b, float c, float d) {
    const float u = t / d;
    // Starts slowly: halfway through the time, only a quarter of the change is done.
    return b + c * u * u;
}

float Easing::EaseOutQuad(float t, float b, float c, float d) {
    const float u = t / d;
    // Starts fast: halfway gives 0.5 * (0.5 - 2) = -0.75, so three quarters of the change is done.
    return b - c * u * (u - 2.0f);
}

float Easing::changeValue(float from, float to, float t, float d, EaseType type) {
    const float change = to - from;
    switch (type) {
        case EaseType::Linear: return Linear(t, from, change, d);
        case EaseType::EaseInQuad: return EaseInQuad(t, from, change, d);
        case EaseType::EaseOutQuad: return EaseOutQuad(t, from, change, d);
    }
    return 0.0f;
}

engine::Vec2 Easing::changeVector2(engine::Vec2 from, engine::Vec2 to, float t, float d, EaseType type) {
    return {changeValue(from.x, to.x, t, d, type), changeValue(from.y, to.y, t, d, type)};
}

engine::Vec3 Easing::changeVector3(engine::Vec3 from, engine::Vec3 to, float t, float d, EaseType type) {
    return {changeValue(from.x, to.x, t, d, type), changeValue(from.y, to.y, t, d, type),
            changeValue(from.z, to.z, t, d, type)};
}

}  // namespace Tumblekin
