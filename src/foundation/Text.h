#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vessa::Utility {

/// Prepends `c` until the text is `stringLength` characters long.
std::string Pad(std::string_view s, int stringLength, char c);
std::string Pad(int n, int stringLength, char c);

/// True when the text holds nothing but spaces; tabs and line breaks do not count as such.
bool ConsistsOfWhiteSpace(std::string_view text);

std::string StringListToString(const std::vector<std::string>& texts, std::string_view separator);

/// Cuts at every separator and trims nothing, so the empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

/// Cuts at every comma, except that the empty text is an empty list.
std::vector<std::string> SplitList(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The offset of the first byte that is not well-formed UTF-8, if there is one.
std::optional<std::size_t> FindInvalidUtf8(std::string_view text);

/// A decimal number with an optional sign and blanks around it; nothing for any other text.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Vessa::Utility
