/*
 * Turns characters into glyphs: picks a font file that has the character, measures its advance,
 * renders it with SDL_ttf and packs the pixels into one atlas. `FontLibrary` opens a `Face` on
 * demand and keeps it, and a `Face` caches advances by character and glyphs by character and size.
 * Cached glyphs hold atlas coordinates, so the atlas and the glyph caches must be emptied
 * together, through `ClearAtlas`.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/text/Text.h"

namespace Vessa::Engine {
namespace {

constexpr int ATLAS_WIDTH = 2048;
constexpr int ATLAS_HEIGHT = 1024;
/// Advances are whole pixels, so they are measured on a very large glyph.
constexpr int MEASURING_SIZE = 512;
/// Blank pixels around each glyph, for the filter to fade into.
constexpr int MARGIN = 2;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font OpenFont(const std::string& file) {
    Font font(TTF_OpenFont(file.c_str(), MEASURING_SIZE), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("The font {} cannot be read", file));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The inked part of a rendered glyph with a margin, and that part's top left corner on the surface.
std::pair<Pixels, glm::ivec2> CutOut(const SDL_Surface& surface) {
    const auto coverage = [&](int x, int y) {
        const auto* row = static_cast<const std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
    };
    glm::ivec2 min{surface.w, surface.h};
    glm::ivec2 max{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverage(x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return {};

    const glm::ivec2 corner = min - MARGIN;
    // With ink from column 3 to 10 the corner is at 1 and the width is 10 - 1 + 1 + 2 = 12: eight
    // inked columns with two blank ones on either side.
    Pixels ink{max.x - corner.x + 1 + MARGIN, max.y - corner.y + 1 + MARGIN};
    ink.data.resize(static_cast<std::size_t>(ink.width) * ink.height);
    for (int y = min.y; y <= max.y; ++y) {
        // Every channel gets the coverage, which amounts to white multiplied by its alpha.
        for (int x = min.x; x <= max.x; ++x) ink.At(x - corner.x, y - corner.y).fill(coverage(x, y));
    }
    return {std::move(ink), corner};
}

}  // namespace

std::optional<Rect> GlyphAtlas::Add(Pixels glyph) {
    if (pixels.data.empty()) {
        pixels = {ATLAS_WIDTH, ATLAS_HEIGHT,
                  std::vector<Pixels::Rgba>(std::size_t{ATLAS_WIDTH} * ATLAS_HEIGHT)};
    }
    // A glyph that would cross the right edge starts a new shelf, below the tallest glyph of the
    // last one. At `_x` 2000 a width of 60 would reach 2060, so it wraps.
    if (_x + glyph.width > ATLAS_WIDTH) {
        _x = 0;
        _y += std::exchange(_shelfHeight, 0);
    }
    if (_y + glyph.height > ATLAS_HEIGHT) {
        overflowed = true;
        return std::nullopt;
    }
    for (int y = 0; y < glyph.height; ++y) std::copy_n(&glyph.At(0, y), glyph.width, &pixels.At(_x, _y + y));
    _changedTop = std::min(_changedTop, _y);
    _changedBottom = std::max(_changedBottom, _y + glyph.height);
    _shelfHeight = std::max(_shelfHeight, glyph.height);

    const Vec2 size(ATLAS_WIDTH, ATLAS_HEIGHT);
    // Rows count down from the top while texture coordinates count up: a glyph 30 high at row 100
    // has its bottom at 1024 - 100 - 30 = 894.
    const Vec2 bottomLeft(std::exchange(_x, _x + glyph.width), ATLAS_HEIGHT - _y - glyph.height);
    return Rect{bottomLeft / size, (bottomLeft + Vec2(glyph.width, glyph.height)) / size};
}

// The old pixels can stay, since a glyph added later overwrites its whole rectangle, margin
// included.
void GlyphAtlas::Clear() {
    _x = _y = _shelfHeight = 0;
    overflowed = false;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
    return {std::exchange(_changedTop, ATLAS_HEIGHT), std::exchange(_changedBottom, 0)};
}

// Two handles on the same file, so that drawing can change its size while measuring stays at
// `MEASURING_SIZE`.
struct Face::Handles {
    Font measuring;
    Font drawing;
    int drawingSize = MEASURING_SIZE;
};

Face::Face(const std::string& file) : _handles(std::make_unique<Handles>(OpenFont(file), OpenFont(file))) {}

Face::~Face() = default;

std::optional<float> Face::Advance(char32_t character) {
    // A character that the font lacks stays as an empty entry, so the font is asked only once. An
    // advance of 256 pixels gives 256 / 512 = 0.5 em.
    const auto [entry, isNew] = _advances.try_emplace(character);
    TTF_Font* font = _handles->measuring.get();
    if (int advance = 0;
        isNew && TTF_GlyphIsProvided32(font, character) &&
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

const Face::Glyph* Face::Rasterize(char32_t character, int pixelSize, GlyphAtlas& atlas) {
    const auto [entry, isNew] = _glyphs.try_emplace(static_cast<std::uint64_t>(pixelSize) << 32 | character);
    // An empty entry stands for a blank, a failed rendering or a full atlas, and is not tried
    // again until `ForgetGlyphs`.
    if (!isNew) return entry->second ? &*entry->second : nullptr;

    TTF_Font* font = _handles->drawing.get();
    if (std::exchange(_handles->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255});
    if (!surface) return nullptr;
    auto [ink, corner] = CutOut(*surface);
    SDL_FreeSurface(surface);

    // The surface starts at the pen and the ascent, unless the glyph reaches beyond those.
    const Vec2 topLeft(corner.x + std::min(left, 0), std::max(TTF_FontAscent(font), top) - corner.y);
    // Taken now, because `ink` is moved into the atlas next.
    const Vec2 size(ink.width, ink.height);
    const auto uv = ink.data.empty() ? std::nullopt : atlas.Add(std::move(ink));
    if (!uv) return nullptr;
    const auto em = static_cast<float>(pixelSize);
    // At 64 pixels to the em, a top of 40 and a height of 30 give an area from 10 / 64 to 40 / 64
    // em above the baseline.
    return &entry->second.emplace(
        Glyph{{(topLeft - Vec2(0, size.y)) / em, (topLeft + Vec2(size.x, 0)) / em}, *uv});
}

FontLibrary::FontLibrary() {
    TTF_Init();
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed before `TTF_Quit`, but members are destroyed only after this body
    // has run.
    _faces = {};
    TTF_Quit();
}

Face* FontLibrary::Open(std::string_view font, bool bold) {
    auto& faces = _faces[bold ? 1 : 0];
    if (const auto* known = Lookup(faces, font)) return known->get();
    const auto file = AssetLibrary::Get().Locate(fmt::format("fonts/{}{}.ttf", font, bold ? "-bold" : ""));
    // A missing file is remembered as null, so it is looked for only once.
    return (faces[std::string(font)] = file.empty() ? nullptr : std::make_unique<Face>(file)).get();
}

Face* FontLibrary::FaceFor(char32_t character, std::string_view font, bool bold) {
    // A bold request tries only bold files, so a font without one is passed over for the next
    // name.
    for (const std::string_view name :
         std::array<std::string_view, 5>{font, defaultFont, "latin", "cn", "jp"}) {
        if (Face* face = Open(name, bold); face && face->Advance(character)) return face;
    }
    return nullptr;
}

void FontLibrary::ClearAtlas() {
    atlas.Clear();
    for (const auto& faces : _faces) {
        for (const auto& [name, face] : faces) {
            // This also drops the empty entries left by a full atlas, so those glyphs get another
            // try. Advances do not depend on the atlas and stay.
            if (face) face->ForgetGlyphs();
        }
    }
}

namespace Fonts {

void SetDefault(std::string font) {
    FontLibrary::Get().defaultFont = std::move(font);
}

void AddIcon(std::string font, char32_t character, std::string_view spriteAddress) {
    FontLibrary::Get().icons[{std::move(font), character}] = Assets::Get<Sprite>(spriteAddress);
}

bool HasGlyph(char32_t character) {
    return FontLibrary::Get().FaceFor(character, "latin", false) != nullptr;
}

}  // namespace Fonts
}  // namespace Vessa::Engine
