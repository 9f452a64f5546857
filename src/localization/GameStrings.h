#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Vessa::Localization {

inline constexpr int LANGUAGE_COUNT = 8;

/// One text in every language, by language index.
using Texts = std::array<std::string, LANGUAGE_COUNT>;

/// A row of a string table.
struct GameStringsData {
    std::string key;
    std::string category;
    std::string subcategory;
    std::string comments;  ///< "Same as KEY" makes the row an alias of that key.
    Texts texts;
};

/// A string table, as kept in a tab-separated file under assets/strings.
struct GameStrings {
    /// Reads the header row and the rows below it, which may stop short of the last column.
    /// Throws `std::runtime_error`, naming `sheetName` and the line, for a malformed table.
    static GameStrings Parse(std::string_view sheetName, std::string_view tsv);

    std::vector<GameStringsData> dataArray;
};

}  // namespace Vessa::Localization
