#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

namespace Vessa {

/// A board cell: `x` is the column and `y` the row, 0 being the front row.
/// (-1, -1) is the protagonist's cell and the answer of a search that finds nothing.
struct Vector2I {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Vector2I, Vector2I) = default;
    friend constexpr Vector2I operator+(Vector2I a, Vector2I b) {
        return {Wrap(Bits(a.x) + Bits(b.x)), Wrap(Bits(a.y) + Bits(b.y))};
    }
    friend constexpr Vector2I operator*(Vector2I v, int n) {
        return {Wrap(Bits(v.x) * Bits(n)), Wrap(Bits(v.y) * Bits(n))};
    }
    friend constexpr Vector2I operator-(Vector2I v) { return v * -1; }
    friend constexpr Vector2I operator-(Vector2I a, Vector2I b) { return a + -b; }
    friend glm::vec2 operator*(Vector2I v, float f) { return static_cast<glm::vec2>(v) * f; }
    explicit operator glm::vec2() const { return {x, y}; }

    constexpr int MagnitudeSquare() const { return Wrap(Bits(x) * Bits(x) + Bits(y) * Bits(y)); }
    float Magnitude() const;
    constexpr float DistanceSquare(Vector2I v) const {
        return static_cast<float>((v - *this).MagnitudeSquare());
    }

    /// Shortens the coordinate to the nearest of the eight unit steps; (0, 0) stays.
    void Normalize();

    std::string ToString() const;
    constexpr int GetHashCode() const { return Wrap(((84696351U ^ Bits(x)) * 16777619U) ^ Bits(y)); }

private:
    // Arithmetic goes through unsigned values, where overflow wraps instead of being undefined.
    static constexpr unsigned Bits(int value) { return static_cast<unsigned>(value); }
    static constexpr int Wrap(unsigned bits) { return static_cast<int>(bits); }
};

inline constexpr Vector2I PLAYER_CELL{-1, -1};
inline constexpr Vector2I NO_CELL{-1, -1};

}  // namespace Vessa

template <>
struct std::hash<Vessa::Vector2I> {
    std::size_t operator()(Vessa::Vector2I cell) const noexcept {
        return static_cast<unsigned>(cell.GetHashCode());
    }
};
