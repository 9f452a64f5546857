/*
 * Reads XML files through `AssetLibrary`, which keeps the documents so that returned nodes stay
 * valid, and converts attribute text into vectors, colours and lists. An absent attribute yields
 * the fallback, while malformed text throws. `ReadVec2` rests on `ParseNumbers`, which rests on
 * `Split`.
 */
#include "engine/assets/Xml.h"

#include <charconv>

#include "engine/assets/AssetLibrary.h"

namespace Vessa::Engine::Xml {

pugi::xml_node Root(std::string_view path) {
    return AssetLibrary::Get().XmlRoot(path);
}

std::vector<pugi::xml_node> Roots(std::string_view folder) {
    std::vector<pugi::xml_node> roots;
    for (const auto& file : AssetLibrary::Get().List(folder, ".xml")) roots.push_back(Root(file.string()));
    return roots;
}

Vec2 ReadVec2(pugi::xml_attribute attribute, Vec2 fallback) {
    const auto numbers = ParseNumbers(attribute.value());
    // A single number is both front and back: "3" gives (3, 3) and "1 2" gives (1, 2).
    return numbers.empty() ? fallback : Vec2(numbers.front(), numbers.back());
}

Color ReadColor(pugi::xml_attribute attribute, Color fallback) {
    return attribute ? ParseColor(attribute.value()) : fallback;
}

Color ParseColor(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end, so a stray character is refused; the lengths below then refuse
    // too few or too many digits.
    if (text.starts_with('#') && std::from_chars(text.data() + 1, end, bits, 16).ptr == end) {
        if (text.size() == 7) return Color::Hex(bits);
        // The last two digits are the alpha: "#FF800080" gives the colour FF8000 and 128 / 255,
        // about 0.5.
        if (text.size() == 9) return Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
    }
    throw std::runtime_error(fmt::format("'{}' is not a colour", text));
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : Split(text)) {
        const char* end = word.data() + word.size();
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) {
            throw std::runtime_error(fmt::format("'{}' is not a number", word));
        }
    }
    return numbers;
}

// With "," as separator, "a, ,b " is cut into "a", " " and "b ", and yields "a" and "b".
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    constexpr std::string_view BLANKS = " \t\r\n";
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const std::size_t first = piece.find_first_not_of(BLANKS); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(BLANKS) + 1 - first));
        }
        start = end + 1;
    }
    return pieces;
}

}  // namespace Vessa::Engine::Xml
