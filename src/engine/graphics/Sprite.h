#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Vessa::Engine {

/// A baked picture. Its pixels are read only when it is drawn; pointers stay valid with the runtime.
struct Sprite {
    std::string address;
    std::string file;
    Vec2 size{0};  ///< In layout pixels.
    Vec2 pivot{0.5f};
    /// The borders that keep their size when an `Image` stretches it.
    float left = 0, top = 0, right = 0, bottom = 0;

    /// The picture itself, for one that has no file.
    std::string encoded;

    bool IsSliced() const { return left + top + right + bottom > 0; }
};

/// How a graphic's pixels are recoloured.
struct Material {
    Color tint;
    bool greyscale = false;
    /// A flat colour laid over the picture as strongly as its alpha says: a hit's flash, a haze.
    Color flash = CLEAR;
    bool additive = false;

    bool operator==(const Material&) const = default;
};

}  // namespace Vessa::Engine
