#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace Vessa::Engine {

/// Backdrops and stills: slow to decode, and never drawn much smaller than they are.
inline bool IsLarge(const Sprite& sprite) {
    return sprite.size.x >= 640 || sprite.size.y >= 640;
}

/// A picture in memory, top row first.
struct Pixels {
    using Rgba = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<Rgba> data;

    /// With straight alpha; empty when it cannot be decoded. Any thread may call these.
    static Pixels FromFile(const std::string& path);
    static Pixels FromBytes(std::string_view bytes);

    int Pitch() const { return width * static_cast<int>(sizeof(Rgba)); }
    Rgba& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }

    void Premultiply();
    // These want premultiplied pixels.
    void Halve();
    void Desaturate();
    void Whiten();
};

}  // namespace Vessa::Engine
