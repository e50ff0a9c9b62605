/*
 * Builds and inverts 2D affine transforms in which x' = a*x + c*y + tx and y' = b*x + d*y + ty.
 */
#include "engine/render/Affine2.h"

#include <cmath>

namespace engine {

bool Affine2::Inverse(Affine2& out) const {
    float det = Determinant();
    // The determinant is an area scale: a uniform scale of 1e-7 gives 1e-14, which counts as not
    // invertible and yields a default Affine2.
    if (std::fabs(det) < 1e-12f) {
        out = Affine2{};
        return false;
    }
    float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // Uses the inverted a to d, so it must follow them.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

float Affine2::RotationDegrees() const { return std::atan2(b, a) * Mathf::Rad2Deg; }

Affine2 Affine2::Rotation(float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
}

Affine2 Affine2::TRS(Vec2 translation, float degrees, Vec2 scale) {
    float radians = degrees * Mathf::Deg2Rad;
    float cs = degrees == 0.0f ? 1.0f : std::cos(radians);
    float sn = degrees == 0.0f ? 0.0f : std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

}  // namespace engine
