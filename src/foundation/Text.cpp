/*
 * Pads, joins, splits, replaces and checks text, and parses numbers from it. The functions keep no
 * state and return new values, leaving their input unchanged. Parsing reports failure as an empty
 * optional instead of throwing, and both number types share one template.
 */
#include "foundation/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/text/Utf8.h"

namespace Vessa::Utility {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // from_chars accepts no leading plus, so one is removed. In "+-5" it stays, so that the text
    // is rejected rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* begin = std::to_address(text.begin());
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole text must be used up, so "12px" fails, as does a number out of range. For floats,
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string Pad(std::string_view s, int stringLength, char c) {
    std::string padded(s);
    // The sizes are compared as signed numbers first, because the unsigned subtraction would wrap
    // for a longer text.
    if (std::ssize(s) < stringLength) padded.insert(0, static_cast<std::size_t>(stringLength) - s.size(), c);
    return padded;
}

std::string Pad(int n, int stringLength, char c) {
    return Pad(std::to_string(n), stringLength, c);
}

bool ConsistsOfWhiteSpace(std::string_view text) {
    // Only the space character counts, so a tab gives false; an empty text gives true.
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string StringListToString(const std::vector<std::string>& texts, std::string_view separator) {
    return fmt::format("{}", fmt::join(texts, separator));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t cut; (cut = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    // The rest is always added, so "a,,b" gives "a", "" and "b", and an empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitList(std::string_view text) {
    return text.empty() ? std::vector<std::string>{} : Split(text, ',');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. Replaced text is not searched again: "aa" to
    // "a" turns "aaa" into "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<std::size_t> FindInvalidUtf8(std::string_view text) {
    // Decoding and encoding again changes only invalid text, so the first difference marks the
    // position.
    const std::string repaired = Utf8::Encode(Utf8::Decode(text));
    if (repaired == text) return std::nullopt;
    return std::ranges::mismatch(text, repaired).in1 - text.begin();
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

}  // namespace Vessa::Utility
