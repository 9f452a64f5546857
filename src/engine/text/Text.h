#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Graphic.h"

namespace Vessa::Engine {

/// UTF-8 text in its node's rectangle, wrapped to its width and shrunk until it fits. A width or height
/// of 0 sets no limit. It knows `<color=#RRGGBB>`, `<size=N>` and `<font="NAME">` with their end tags.
class Text : public Graphic {
public:
    explicit Text(std::string content = {}, float size = 20, Color textColor = WHITE);
    ~Text() override;

    std::string text;
    /// "latin", "jp" or "cn"; the others serve as fallbacks. Empty means `Fonts::SetDefault`'s.
    std::string font;
    bool bold = false;
    float fontSize;  ///< In layout pixels, also in the world.
    /// It shrinks no further than this (or `fontSize`, if smaller) to fit.
    float minFontSize = 14;
    bool wrap = true;
    Vec2 alignment = Anchor::center;
    float lineSpacing = 1;
    /// A rim that keeps it readable on a picture.
    float outlineWidth = 0;
    Color outlineColor = BLACK;
    /// Shows only the first so many characters; all with -1.
    int visibleCharacters = -1;

    /// The size it needs at `fontSize`, wrapped to its node's width, in the node's units.
    Vec2 PreferredSize() const;
    /// The font size it is drawn at after shrinking.
    float FittedFontSize() const;
    /// True when it leaves its rectangle even at the smallest size.
    bool Overflows() const;
    /// True when a word is too long for a line even at the smallest size, and so is split.
    bool CutsAWord() const;

    void Draw(Brush& brush) override;

protected:
    float _pixelsPerUnit = 1;

private:
    struct Cache;
    const Cache& Refresh() const;
    std::unique_ptr<Cache> _cache;
};

/// A text in the world: its node is measured in world units.
class WorldText : public Text {
public:
    explicit WorldText(std::string content = {}, float size = 20, Color textColor = WHITE)
        : Text(std::move(content), size, textColor) {
        _pixelsPerUnit = PIXELS_PER_UNIT;
    }
};

namespace Fonts {
/// The font of every text that names none.
void SetDefault(std::string font);
/// Makes a character of `font`, which need be no real font, draw a picture as tall as the line.
void AddIcon(std::string font, char32_t character, std::string_view spriteAddress);
/// Whether any font can draw the character.
bool HasGlyph(char32_t character);
}  // namespace Fonts

}  // namespace Vessa::Engine
