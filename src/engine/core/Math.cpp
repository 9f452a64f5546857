/*
 * Builds and inverts affine mappings and finds the bounds of mapped rectangles.
 */
#include "engine/core/Math.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace Vessa::Engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    if (IsFlat()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = x.x * y.y - x.y * y.x;
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // The origin must still be zero here, so that only the axes apply. Scale 2 with origin (10, 0)
    // gives (-5, 0).
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Around(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    const Vec2 half = glm::abs(rect.Size()) * 0.5f;
    // Absolute values give the farthest corner whatever the rotation or mirroring.
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {center - reach, center + reach};
}

}  // namespace Vessa::Engine
