#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/graphics/Pixels.h"

namespace Vessa::Engine {

/// The one texture that all glyphs are drawn from, filled shelf by shelf.
class GlyphAtlas {
public:
    Pixels pixels;
    /// Set when a glyph found no room; the frame is then built again on an empty atlas.
    bool overflowed = false;

    /// Copies a glyph in and returns where it lies, as texture coordinates with y up.
    std::optional<Rect> Add(Pixels glyph);
    void Clear();
    /// The rows written since the last call, as first and one past the last.
    std::pair<int, int> TakeChangedRows();

private:
    int _x = 0, _y = 0, _shelfHeight = 0;
    int _changedTop = 0, _changedBottom = 0;
};

/// One font file.
class Face {
public:
    struct Glyph {
        Rect area;  ///< Around the pen on the baseline, in ems.
        Rect uv;
    };

    explicit Face(const std::string& file);
    ~Face();

    /// In ems; none when the face lacks the character.
    std::optional<float> Advance(char32_t character);
    /// None for a blank.
    const Glyph* Rasterize(char32_t character, int pixelSize, GlyphAtlas& atlas);
    void ForgetGlyphs() { _glyphs.clear(); }

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
    std::unordered_map<char32_t, std::optional<float>> _advances;
    std::unordered_map<std::uint64_t, std::optional<Glyph>> _glyphs;
};

/// The fonts, opened when first needed, and the choice among them for each character.
class FontLibrary : public Service<FontLibrary> {
public:
    FontLibrary();
    ~FontLibrary();

    std::string defaultFont = "latin";
    std::map<std::pair<std::string, char32_t>, const Sprite*> icons;
    GlyphAtlas atlas;

    /// The named font if it has the character, else the first other one that does, else none.
    Face* FaceFor(char32_t character, std::string_view font, bool bold);
    void ClearAtlas();

private:
    Face* Open(std::string_view font, bool bold);

    std::array<StringMap<std::unique_ptr<Face>>, 2> _faces;  // Regular and bold.
};

}  // namespace Vessa::Engine
