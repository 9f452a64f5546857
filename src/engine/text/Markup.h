#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Vessa::Engine {

/// One of the tags that `Text` knows.
struct Tag {
    enum class Kind { color, size, font };

    Kind kind;
    std::size_t length;  ///< In characters, with its brackets.
    bool closes = false;
    Color color;
    float size = 0;
    std::string font;
};

/// The tag at the very start of the text, if it is one.
std::optional<Tag> ReadTag(std::u32string_view text);

}  // namespace Vessa::Engine
