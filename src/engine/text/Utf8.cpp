/*
 * Converts between UTF-8 and code points with utf8proc, and changes case on the decoded form.
 * Bytes that are not valid UTF-8 are replaced rather than refused.
 */
#include "engine/text/Utf8.h"

#include <array>

#include <utf8proc.h>

#include "engine/text/Markup.h"

namespace Vessa::Engine::Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        // A bad byte becomes one U+FFFD and only that byte is skipped, so decoding resumes at the
        // next: `a`, 0xFF, `b` gives three characters.
        characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        std::array<utf8proc_uint8_t, 4> buffer{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), buffer.data());
        // The length is 0 for a value that is no code point, which then adds nothing.
        bytes.append(buffer.begin(), buffer.begin() + length);
    }
    return bytes;
}

std::string ToUpper(std::string_view text) {
    const std::u32string characters = Decode(text);
    std::u32string upper;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const auto tag = ReadTag(rest);
        if (tag) {
            // Tags are copied unchanged, since `ReadTag` knows their names only in lower case.
            upper += rest.substr(0, tag->length);
        } else if (rest.front() == U'ß') {
            // Here one character becomes two, which the one-to-one mapping below cannot give.
            upper += U"SS";
        } else {
            upper += static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(rest.front())));
        }
        rest.remove_prefix(tag ? tag->length : 1);
    }
    return Encode(upper);
}

std::string ToLower(std::string_view text) {
    std::u32string characters = Decode(text);
    // Each character maps to exactly one other, so the text can be changed in place.
    for (char32_t& each : characters)
        each = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(each)));
    return Encode(characters);
}

}  // namespace Vessa::Engine::Utf8
