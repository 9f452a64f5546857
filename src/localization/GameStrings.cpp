/*
 * Turns tab-separated text into the rows of a string table. The first line must match the expected
 * columns, later ones are checked one by one, and the first fault throws, so a caller gets a whole
 * table or none.
 */
#include "localization/GameStrings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/Text.h"

namespace Vessa::Localization {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::array<std::string_view, 12> COLUMNS = {
    "key", "category", "subcategory", "comments", "en", "fr", "jp", "ru", "cn", "de", "es", "pt"};

GameStringsData ToRow(std::vector<std::string> cells) {
    // Fills a short row with empty cells, so that the indexing and the move of the last eight
    // cells stay in bounds. Parse has already refused longer rows, which this would cut.
    cells.resize(COLUMNS.size());
    GameStringsData row{.key = cells[0], .category = cells[1], .subcategory = cells[2], .comments = cells[3]};
    std::move(cells.end() - LANGUAGE_COUNT, cells.end(), row.texts.begin());
    return row;
}

}  // namespace

GameStrings GameStrings::Parse(std::string_view sheetName, std::string_view tsv) {
    // Left in place, the mark would stick to "key" and the header would not match.
    if (tsv.starts_with(BYTE_ORDER_MARK)) tsv.remove_prefix(BYTE_ORDER_MARK.size());

    GameStrings table;
    int lineNumber = 0;
    const auto fault = [&](std::string_view problem) {
        return std::runtime_error(fmt::format("{}, line {}: {}", sheetName, lineNumber, problem));
    };
    for (std::string& line : Utility::Split(tsv, '\n')) {
        if (line.ends_with('\r')) line.pop_back();
        // Empty cells at the end are dropped, so surplus tabs do not count as extra columns and a
        // line of tabs alone passes as blank.
        std::vector<std::string> cells = Utility::Split(line, '\t');
        while (!cells.empty() && cells.back().empty()) cells.pop_back();

        // Blank lines count too, so a fault names the line's real position in the text.
        if (++lineNumber == 1) {
            if (std::ranges::equal(cells, COLUMNS)) continue;
            throw fault(fmt::format("the header must be \"{}\", separated by tabs", fmt::join(COLUMNS, " ")));
        }
        if (cells.empty()) continue;
        if (Utility::FindInvalidUtf8(line)) throw fault("the text is not UTF-8");
        if (cells.front().empty()) throw fault("the row has no key");
        if (cells.size() > COLUMNS.size())
            throw fault(fmt::format("\"{}\" has more cells than the header", cells.front()));
        table.dataArray.push_back(ToRow(std::move(cells)));
    }
    return table;
}

}  // namespace Vessa::Localization
