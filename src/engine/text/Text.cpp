/*
 * Lays out, shrinks and draws marked-up text. The size queries and `Draw` go through `Refresh`,
 * which redoes the layout only when the text, font, style or box has changed. `Draw` then walks
 * the finished lines and makes a `Stamp` for each visible character, which draws its icon or its
 * glyph from the shared atlas. The layout is in layout pixels, and `_pixelsPerUnit` converts
 * between those and the node's units.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/graphics/DrawList.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace Vessa::Engine {
namespace {

/// From the middle of a line down to its baseline, in ems.
constexpr float BASELINE_DROP = 0.36f;
/// The air above the first line and below the last, in ems, which may hang out of the box.
constexpr float SPARE_LEADING = 0.28f;

/// Glyphs are drawn larger than needed and filtered down, which keeps their spacing even. Sizes come in
/// steps, so that a swelling text does not fill the atlas.
int RasterSize(float outputPixels) {
    // For 20 output pixels 36 are wanted, and steps of 8 make that 40. For 100 the steps are 32
    // and the result is 96, because up to a quarter step is rounded down. The smallest result is
    // 28.
    const float wanted =
        std::clamp(std::max(std::min(outputPixels * 1.8f, 56.0f), outputPixels), 28.0f, 160.0f);
    const float step = wanted < 32 ? 4 : wanted < 64 ? 8 : 32;
    return static_cast<int>(std::ceil(wanted / step - 0.25f) * step);
}

/// One character at its place on a line. It may have a glyph, an icon or neither.
struct Stamp {
    void DrawIcon(float width, float alpha) const {
        if (!character.icon) return;
        // `ChooseGlyph` derived the advance from the picture's proportions, so scaling to that
        // width also gives the intended height.
        const float scale = width / character.icon->size.x;
        const Vec2 size = character.icon->size * scale;
        // The pen is on the baseline: go up to the middle of the line, then down by half the
        // picture.
        const Vec2 corner = pen + Vec2(0, BASELINE_DROP * em - size.y / 2);
        brush.Picture(character.icon, scale, Rect{corner, corner + size}, Brush::WHOLE,
                      WHITE.WithAlpha(alpha));
    }

    void DrawGlyph(Color color) const { DrawCopies(std::array{Vec2(0)}, 0, color); }

    void DrawRim(float width, Color color) const {
        // The sine of 45 degrees, so that the diagonal copies lie as far out as the straight ones.
        constexpr float D = 0.7071f;
        constexpr std::array<Vec2, 8> AROUND{
            {{1, 0}, {D, D}, {0, 1}, {-D, D}, {-1, 0}, {-D, -D}, {0, -1}, {D, -D}}};
        DrawCopies(AROUND, width, color);
    }

    void DrawCopies(std::span<const Vec2> ways, float distance, Color color) const {
        if (!character.face) return;
        const auto* glyph = character.face->Rasterize(character.code, RasterSize(em * brush.Magnification()),
                                                      FontLibrary::Get().atlas);
        if (!glyph) return;
        const Rect area{pen + glyph->area.min * em, pen + glyph->area.max * em};
        for (const Vec2 way : ways)
            brush.Glyph({area.min + way * distance, area.max + way * distance}, glyph->uv, color);
    }

    Brush& brush;
    const TextLayout::Character& character;
    Vec2 pen;
    float em;
};

}  // namespace

/// The layout, and everything that it was made from.
struct Text::Cache {
    std::string text;
    std::string font;
    std::tuple<bool, float, float, bool, float, Vec2> style{};
    TextLayout layout;
    Vec2 preferredSize{0};
    float fittedSize = 0;
    bool overflows = false;
};

Text::Text(std::string content, float size, Color textColor)
    : text(std::move(content)), fontSize(size), _cache(std::make_unique<Cache>()) {
    color = textColor;
}

Text::~Text() = default;

const Text::Cache& Text::Refresh() const {
    Cache& cache = *_cache;
    const std::string& fontName = font.empty() ? FontLibrary::Get().defaultFont : font;
    const Vec2 box = node.LocalRect().Size() * _pixelsPerUnit;
    const std::tuple style{bold, fontSize, minFontSize, wrap, lineSpacing, box};
    // Alignment, outline, base color and the visible count are left out, because they change only
    // how a finished layout is drawn.
    if (style == cache.style && text == cache.text && fontName == cache.font) return cache;
    cache.style = style;
    cache.text = text;
    cache.font = fontName;

    TextLayout& layout = cache.layout;
    layout.Shape(text, fontName, bold, fontSize);
    const float smallest = std::min(minFontSize, fontSize);
    // Shaping is done once, since its advances are in ems; only the breaking is repeated. With
    // sizes 20 and 14 it tries 20, 19 and so on down to 14, and `max` keeps a fractional size from
    // stepping below the smallest.
    for (cache.fittedSize = fontSize;; cache.fittedSize = std::max(cache.fittedSize - 1, smallest)) {
        layout.Break(cache.fittedSize, wrap ? box.x : 0, lineSpacing);
        // Only the first pass is at the full font size; later ones may break the lines elsewhere.
        if (cache.fittedSize == fontSize) cache.preferredSize = layout.size;
        // One line at size 20 is 25.6 high, but 5.6 of that is spare, so it fits a box of height
        // 20.
        cache.overflows = (box.x > 0 && layout.size.x > box.x + 0.5f) ||
                          (box.y > 0 && layout.size.y - SPARE_LEADING * cache.fittedSize > box.y + 0.5f);
        if (!(cache.overflows || layout.cutWord) || cache.fittedSize <= smallest) return cache;
    }
}

Vec2 Text::PreferredSize() const {
    return Refresh().preferredSize / _pixelsPerUnit;
}

float Text::FittedFontSize() const {
    return Refresh().fittedSize;
}

bool Text::Overflows() const {
    return Refresh().overflows;
}

bool Text::CutsAWord() const {
    return Refresh().layout.cutWord;
}

void Text::Draw(Brush& brush) {
    if (text.empty()) return;
    const Cache& cache = Refresh();
    const TextLayout& layout = cache.layout;
    const float unit = 1 / _pixelsPerUnit;
    const Vec2 anchor = node.LocalRect().At(alignment);
    // The layout covers the hidden characters too, so the text does not shift as more of it is
    // shown.
    const std::size_t shown = visibleCharacters < 0 ? layout.characters.size() : visibleCharacters;

    // All rims are drawn first, so that none covers the face of a neighbouring character.
    for (const bool rim : {true, false}) {
        if (rim && outlineWidth <= 0) continue;
        // With `alignment.y` at 1 the block hangs down from the anchor, and with 0 it stands on
        // it.
        float top = anchor.y + layout.size.y * (1 - alignment.y) * unit;
        for (const TextLayout::Line& line : layout.lines) {
            // Must equal the height that `TextLayout::Break` adds to `size` for the line, or the
            // block would drift from its alignment.
            const float height = line.fontSize * TextLayout::LINE_HEIGHT * lineSpacing * unit;
            Vec2 pen{anchor.x - line.width * alignment.x * unit,
                     brush.SnapY(top - height / 2 - BASELINE_DROP * line.fontSize * unit)};
            for (std::size_t i = line.begin; i < std::min(line.end, shown); ++i) {
                const TextLayout::Character& character = layout.characters[i];
                const float em = cache.fittedSize * character.scale * unit;
                const float advance = character.advance * cache.fittedSize * unit;
                const Stamp stamp{brush, character, pen, em};
                if (rim) {
                    // The alpha is squared, so the rim fades faster than the face: at 0.5 it has
                    // 0.25.
                    stamp.DrawRim(outlineWidth * unit, outlineColor * WHITE.WithAlpha(color.a * color.a));
                } else {
                    stamp.DrawIcon(advance, color.a);
                    stamp.DrawGlyph(character.color ? *character.color * WHITE.WithAlpha(color.a) : color);
                }
                pen.x += advance;
            }
            top -= height;
        }
    }
}

}  // namespace Vessa::Engine
