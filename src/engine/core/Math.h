#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Namespace.h"

namespace Vessa::Engine {

/// A point or size. The y axis points up everywhere: in the world, on canvases and on the screen.
using Vec2 = glm::vec2;

/// The screen in layout pixels, origin at the bottom left, whatever the size of the window.
inline constexpr Vec2 SCREEN_SIZE{1280, 720};

/// How many pixels of a picture make one unit of the world.
inline constexpr float PIXELS_PER_UNIT = 100;

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{1, 1, 1, 0};

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A mapping from one 2-D space into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 operator*(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Affine operator*(const Affine& o) const {
        return {x * o.x.x + y * o.x.y, x * o.y.x + y * o.y.y, *this * o.origin};
    }
    /// True when the mapping squashes everything flat, as a scale of zero does.
    bool IsFlat() const { return glm::abs(x.x * y.y - x.y * y.x) < 1e-12f; }
    /// The reverse mapping; a flat one maps everything to the origin.
    Affine Inverse() const;
    /// The upright box around the mapped rectangle.
    Rect Around(const Rect& rect) const;
};

}  // namespace Vessa::Engine
