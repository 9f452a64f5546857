#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace Vessa::Engine {

class Face;

/// A marked-up text broken into lines. Lengths are layout pixels.
struct TextLayout {
    struct Character {
        char32_t code;
        Face* face = nullptr;
        const Sprite* icon = nullptr;
        float scale = 1;    ///< Against the text's own size.
        float advance = 0;  ///< In ems of the text's own size.
        std::optional<Color> color;
        bool mayBreakAfter = false;
    };
    struct Line {
        std::size_t begin, end;
        float width;
        float fontSize;  ///< Of its largest character.
    };

    /// From one baseline to the next, in ems.
    static constexpr float LINE_HEIGHT = 1.28f;

    std::vector<Character> characters;
    std::vector<Line> lines;
    Vec2 size{0};
    /// A word was wider than a line and had to be cut.
    bool cutWord = false;

    void Shape(const std::string& text, const std::string& font, bool bold, float fontSize);
    /// A width of 0 sets no limit.
    void Break(float fontSize, float width, float lineSpacing);

private:
    void MarkBreaks(const std::string& font);

    // Working space, kept so that a counter which changes every frame does not allocate.
    std::u32string _decoded;
    std::vector<std::uint32_t> _codes;
    std::vector<char> _breaks;
};

}  // namespace Vessa::Engine
