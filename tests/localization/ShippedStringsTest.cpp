/*
 * Holds the translations of the game against rules that a translator or programmer can easily
 * break: gaps, lost marks, wrong plural forms, characters that cannot be drawn and keys that do
 * not exist. One helper walks all rows and languages and hands each cell to a check along with its
 * English text, naming the key and language if the check fails. The last test goes the other way,
 * from the literals in the source code to the table.
 */
#include <fstream>
#include <regex>
#include <set>

#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "localization/LocalizationManager.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using Localization::LocalizationManager;

constexpr int ENGLISH = 0;

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 0) {
    // Group 0 is the whole match, 1 the first capture. The empty braces are the end iterator, and
    // the matches are copied into strings, so the result does not depend on the arguments.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), {}};
}

/// The string tables that the game ships with, cell by cell.
class ShippedStrings : public EngineTest {
protected:
    // Refers to text inside the tables without copying it, so a cell must not outlive them.
    struct Cell {
        std::string_view language;
        const std::string& text;
        const std::string& english;
    };

    void ForEachCell(const std::function<void(const Cell&)>& check) const {
        for (const auto& [key, row] : texts.Translations()) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                // Cells and languages share their index. With at(), a row that has more cells than
                // there are languages throws and is not read past the end.
                const Cell cell{LocalizationManager::LANGUAGES.at(i), row.at(i), row.at(ENGLISH)};
                SCOPED_TRACE(fmt::format("{} in {}: {}", key, cell.language, cell.text));
                check(cell);
            }
        }
    }

    const LocalizationManager texts;
};

TEST_F(ShippedStrings, NoCellIsEmpty) {
    ForEachCell([](const Cell& cell) { EXPECT_FALSE(cell.text.empty()); });
}

TEST_F(ShippedStrings, TranslationsKeepEveryParameterAndMark) {
    // "§" stands outside the character class because it takes two bytes in UTF-8 and a class
    // matches single bytes.
    const std::regex mark("##|#[1-9]|[{}$]|§|<[^>]*>");
    ForEachCell([&](const Cell& cell) {
        // The order is free, since "#1 of #2" may be turned round in another language, but each
        // mark must occur as often as in English.
        EXPECT_THAT(Matches(cell.text, mark),
                    testing::UnorderedElementsAreArray(Matches(cell.english, mark)));
    });
}

TEST_F(ShippedStrings, PluralBracketsHaveTheFormsOfTheirLanguage) {
    // The closing bracket is optional here, so an unclosed one is also found and then fails the
    // stricter pattern below.
    const std::regex bracket(R"(\[[^\]]*\]?)");
    ForEachCell([&](const Cell& cell) {
        for (const std::string& plural : Matches(cell.text, bracket)) {
            // Russian needs exactly three forms, other languages one or two.
            EXPECT_THAT(plural, testing::MatchesRegex(cell.language == "Ru" ? R"(\[[1-9](;[^;]*){3}\])"
                                                                            : R"(\[[1-9](;[^;]*){1,2}\])"));
            // The number that picks the form must also be shown: "[2;s]" needs a "#2" in the same
            // text.
            EXPECT_THAT(cell.text, testing::HasSubstr("#" + plural.substr(1, 1)));
        }
    });
}

TEST_F(ShippedStrings, EveryCharacterHasAGlyph) {
    ForEachCell(
        [](const Cell& cell) { EXPECT_TRUE(std::ranges::all_of(Utf8::Decode(cell.text), Fonts::HasGlyph)); });
}

// A literal that begins like a family of keys must be a key, or the start of one that the code completes.
TEST_F(ShippedStrings, EveryKeyInTheSourcesExists) {
    std::set<std::string> families;
    // A family is the part before the first underscore, such as "Tutorial" for "Tutorial_stairs".
    // A key without an underscore is its own family.
    for (const std::string& key : texts.ListAllKeys()) families.insert(key.substr(0, key.find('_')));
    // Pictures have addresses of the same shape.
    for (const char* shared : {"card", "floor", "level"}) families.erase(shared);

    // The literal may end at a quote or at an opening brace, so the format string "Tutorial_{}" is
    // checked as the start "Tutorial_".
    const std::regex literal(R"re("([A-Za-z]+_\w*)["{])re");
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(TestFile("../src"))) {
        std::ifstream source(file.path());
        for (std::string line; file.is_regular_file() && std::getline(source, line);) {
            // Drops comments, so a key that is merely mentioned in one need not exist.
            line = line.substr(0, line.find("//"));
            if (line.find('"') == std::string::npos) continue;
            for (const std::string& key : Matches(line, literal, 1)) {
                if (!families.contains(key.substr(0, key.find('_')))) continue;
                // The keys are sorted, so lower_bound lands on the literal itself or on the first
                // key that begins with it, if there is one.
                const auto next = texts.Translations().lower_bound(key);
                EXPECT_TRUE(next != texts.Translations().end() && next->first.starts_with(key))
                    << key << " in " << file.path();
                ++found;
            }
        }
    }
    // Without this the test would pass with nothing checked if the pattern stopped matching.
    EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace Vessa::Testing
