/*
 * Turns marked-up text into characters with a face or an icon, and those into lines. `Shape`
 * decodes the text, applies the tags, chooses what draws each character and marks where a line may
 * end. `Break` needs only those results and can run again at another size, because advances and
 * scales are relative to the text's own size.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>

#include <linebreak.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace Vessa::Engine {
namespace {

constexpr float ICON_HEIGHT = 1.15f;

void ChooseGlyph(TextLayout::Character& character, const std::string& font, bool bold) {
    if (character.code == U'\n') return;
    FontLibrary& fonts = FontLibrary::Get();
    // Icons go before fonts and are found under the exact font name, which a font tag can set.
    if (const auto* icon = Lookup(fonts.icons, std::pair(font, character.code)); icon && *icon) {
        character.icon = *icon;
        character.advance = character.scale * ICON_HEIGHT * character.icon->size.x / character.icon->size.y;
        return;
    }
    character.face = fonts.FaceFor(character.code, font, bold);
    if (!character.face) {
        // The code itself is replaced, so that drawing and line breaking both see the substitute:
        // a space for control characters, U+FFFD for the rest.
        character.code = character.code < U' ' ? U' ' : U'\uFFFD';
        character.face = fonts.FaceFor(character.code, font, bold);
    }
    if (character.face)
        character.advance = character.scale * character.face->Advance(character.code).value_or(0);
}

}  // namespace

void TextLayout::MarkBreaks(const std::string& font) {
    if (characters.empty()) return;
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    _codes.resize(characters.size());
    _breaks.resize(characters.size());
    std::ranges::transform(characters, _codes.begin(), &Character::code);
    set_linebreaks_utf32(_codes.data(), _codes.size(),
                         font == "cn"   ? "zh"
                         : font == "jp" ? "ja"
                                        : nullptr,
                         _breaks.data());
    for (std::size_t i = 0; i < _codes.size(); ++i)
        characters[i].mayBreakAfter = _breaks[i] == LINEBREAK_ALLOWBREAK;
}

void TextLayout::Shape(const std::string& text, const std::string& font, bool bold, float fontSize) {
    characters.clear();
    // One stack for each kind, so that tags of different kinds may overlap and a closing tag
    // brings back the value before it.
    std::array<std::vector<Tag>, 3> open;
    const auto innermost = [&open](Tag::Kind kind) {
        const auto& tags = open[static_cast<std::size_t>(kind)];
        return tags.empty() ? nullptr : &tags.back();
    };

    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) {
        _decoded.resize(text.size());
        std::ranges::copy(text, _decoded.begin());
    } else {
        _decoded = Utf8::Decode(text);
    }
    for (std::u32string_view rest = _decoded; !rest.empty();) {
        if (const auto tag = ReadTag(rest)) {
            auto& tags = open[static_cast<std::size_t>(tag->kind)];
            if (!tag->closes) tags.push_back(*tag);
            if (tag->closes && !tags.empty()) tags.pop_back();
            rest.remove_prefix(tag->length);
            continue;
        }
        Character& character = characters.emplace_back(Character{rest.front()});
        rest.remove_prefix(1);
        if (const Tag* tag = innermost(Tag::Kind::color)) character.color = tag->color;
        // In a text of size 20 a size tag of 30 gives 1.5, a ratio that is kept when the text
        // shrinks. It must be set before `ChooseGlyph`, which multiplies the advance by it.
        if (const Tag* tag = innermost(Tag::Kind::size)) character.scale = tag->size / fontSize;
        const Tag* fontTag = innermost(Tag::Kind::font);
        ChooseGlyph(character, fontTag ? fontTag->font : font, bold);
    }
    MarkBreaks(font);
}

void TextLayout::Break(float fontSize, float width, float lineSpacing) {
    lines.clear();
    size = Vec2(0);
    cutWord = false;

    const auto endLine = [&](std::size_t begin, std::size_t end) {
        while (end > begin && characters[end - 1].code == U' ') --end;
        // An empty line has no character to take its height from, so it gets the text's own size.
        Line line{begin, end, 0, begin == end ? fontSize : 0};
        for (std::size_t i = begin; i < end; ++i) {
            line.width += characters[i].advance * fontSize;
            line.fontSize = std::max(line.fontSize, characters[i].scale * fontSize);
        }
        size = {std::max(size.x, line.width), size.y + line.fontSize * LINE_HEIGHT * lineSpacing};
        lines.push_back(line);
    };

    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float x = 0;
    for (std::size_t i = 0; i < characters.size();) {
        const Character& character = characters[i];
        x += character.advance * fontSize;
        // Spaces may hang over the edge. `i > begin` leaves at least one character on a line that
        // is cut for width, without which the loop would not advance.
        const bool tooWide = width > 0 && x > width + 0.01f && character.code != U' ' && i > begin;
        if (character.code != U'\n' && !tooWide) {
            ++i;
            if (character.mayBreakAfter) lastBreak = i;
            continue;
        }
        if (character.code == U'\n') {
            endLine(begin, i++);
        } else {
            // With no allowed break since the line began, the word is cut in front of this
            // character.
            cutWord |= lastBreak <= begin;
            // Otherwise it goes back: with characters 10 wide and a limit of 45, `ab cd` gets too
            // wide at `d`, index 4, and the next line starts at `c`, index 3.
            if (lastBreak > begin) i = lastBreak;
            endLine(begin, i);
        }
        begin = i;
        x = 0;
    }
    // A text that ends in a newline gets its last, empty line here.
    if (!characters.empty()) endLine(begin, characters.size());
}

}  // namespace Vessa::Engine
