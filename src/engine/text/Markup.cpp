/*
 * Recognises one markup tag at the front of a text and gives none for anything malformed, so that
 * the caller can treat the bracket as an ordinary character. The closing tags are tried first,
 * then color, size and font.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/assets/Xml.h"
#include "engine/text/Utf8.h"

namespace Vessa::Engine {

std::optional<Tag> ReadTag(std::u32string_view text) {
    const std::size_t end = text.starts_with(U'<') ? text.find(U'>') : std::u32string_view::npos;
    if (end == std::u32string_view::npos) return std::nullopt;
    const std::string inside = Utf8::Encode(text.substr(1, end - 1));
    const std::size_t length = end + 1;

    if (inside == "/color") return Tag{Tag::Kind::color, length, true};
    if (inside == "/size") return Tag{Tag::Kind::size, length, true};
    if (inside == "/font") return Tag{Tag::Kind::font, length, true};

    const std::string value = inside.substr(inside.find('=') + 1);
    // The `#` is counted, so 7 means six hex digits and 9 means eight.
    if (inside.starts_with("color=#") && (value.size() == 7 || value.size() == 9) &&
        value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        return Tag{.kind = Tag::Kind::color, .length = length, .color = Xml::ParseColor(value)};
    }
    // The number must reach to the very end, so `12px` is refused. An empty value leaves `size` at
    // 0 and is refused by the range.
    if (float size = 0;
        inside.starts_with("size=") &&
        std::from_chars(value.data(), value.data() + value.size(), size).ptr == value.data() + value.size() &&
        size > 0 && size < 1000) {
        return Tag{.kind = Tag::Kind::size, .length = length, .size = size};
    }
    if (inside.starts_with("font=\"") && value.size() > 2 && value.ends_with('"')) {
        return Tag{.kind = Tag::Kind::font, .length = length, .font = value.substr(1, value.size() - 2)};
    }
    return std::nullopt;
}

}  // namespace Vessa::Engine
