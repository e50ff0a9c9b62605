/*
 * Gives the engine plain value types for vectors, colours and rectangles, plus the scalar helpers
 * in Mathf. Operations return new values, apart from the compound assignments on Vec2. The Vec2
 * methods that need trigonometry are declared in the struct but defined at the end, because they
 * use the degree and radian constants of Mathf. Blends hold their factor to 0..1, except
 * LerpUnclamped. Wrapping builds up in layers: PingPong and DeltaAngle rest on Repeat, and
 * LerpAngle on DeltaAngle.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Small value types shared by the engine and the game. Angles are degrees,
// counter-clockwise, as the content files give them.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares exactly, with no tolerance, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float length = Length();
        // A vector of length 1e-5 or less gives the zero vector instead of a division by almost
        // nothing, so the result isn't always of length 1.
        return length > 1e-5f ? Vec2{x / length, y / length} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise from a: (1, 0) and (0, 1) give 1. SignedAngle takes
    // its sign from this.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        Vec2 delta = target - current;
        float distance = delta.Length();
        // Returning the target itself avoids overshoot and lets callers test for arrival with ==.
        // The second test keeps the division below away from zero when maxDelta is negative.
        if (distance <= maxDelta || distance < 1e-9f) return target;
        return current + delta / distance * maxDelta;
    }
    static Vec2 ClampMagnitude(Vec2 v, float maxLength) {
        float length = v.Length();
        // Scales both parts alike, so the direction stays: (6, 8) held to 5 becomes (3, 4).
        return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
    }
    // Signed angle in degrees from a to b, in (-180, 180].
    static float SignedAngle(Vec2 a, Vec2 b);
    static float Angle(Vec2 a, Vec2 b) { return std::fabs(SignedAngle(a, b)); }
    static Vec2 FromAngle(float degrees);
    Vec2 Rotated(float degrees) const;
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Implicit, so a Vec2 can be passed where a Vec3 is expected; going back takes xy(), which
    // drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: a 2D point is a 3D point on the plane
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// A default Color is opaque white, not the transparent black of Clear().
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
};

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works with a above b: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75. Equal ends give 0
// instead of dividing by zero.
inline constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Zero counts as positive, so the result is never 0.
inline constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000, and stays at 8e-6 for
    // magnitudes below 8, so values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
// Rounding down makes negative input wrap upwards: -30 with length 360 gives 330. The length must
// be positive; the clamp holds rounding errors within the range.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the doubled range back on itself: t = 7 with length 5 gives 5 - |7 - 5| = 3.
    return length - std::fabs(t - length);
}
// Shortest difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20, the short way round.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// The result isn't wrapped: from 350 to 10 with t = 1 it is 370.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
}  // namespace Mathf

inline float Vec2::SignedAngle(Vec2 a, Vec2 b) {
    // Both products scale with the lengths of a and b, so neither has to be normalized first.
    return std::atan2(Cross(a, b), Dot(a, b)) * Mathf::Rad2Deg;
}
inline Vec2 Vec2::FromAngle(float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}
// Turns counter-clockwise for positive degrees: (1, 0) by 90 gives (0, 1), up to rounding.
inline Vec2 Vec2::Rotated(float degrees) const {
    float radians = degrees * Mathf::Deg2Rad;
    float c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
}

}  // namespace engine
