/*
 * Holds the cell operations that need floating-point maths or text formatting.
 */
#include "foundation/Vector2I.h"

#include <cmath>

#include <fmt/core.h>

namespace Vessa {

float Vector2I::Magnitude() const {
    return std::sqrt(static_cast<float>(MagnitudeSquare()));
}

void Vector2I::Normalize() {
    // (5, 2) has length 5.39 and becomes (1, 0), since 0.93 rounds up and 0.37 down.
    const float length = std::hypot(static_cast<float>(x), static_cast<float>(y));
    if (length == 0) return;
    x = static_cast<int>(std::nearbyint(static_cast<float>(x) / length));
    y = static_cast<int>(std::nearbyint(static_cast<float>(y) / length));
}

std::string Vector2I::ToString() const {
    return fmt::format("Vector2I({}, {})", x, y);
}

}  // namespace Vessa
