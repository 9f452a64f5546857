/*
 * Checks how string tables are parsed from tab-separated text and served by the manager. The
 * fixture puts rows under a fixed header, parses two tables and hands them to a new manager, which
 * merges them, resolves aliases and picks a language from the preferences. Later tests change the
 * language and watch listeners and texts in a scene follow. Errors that are logged but not thrown
 * are collected with TakeError.
 */
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using namespace Localization;
using namespace testing;

// Four columns come before the eight languages, so a key and four tabs lead to the English cell.
// With three tabs the text lands in the comments, where the aliases stand.
const std::string HEADER = "key\tcategory\tsubcategory\tcomments\ten\tfr\tjp\tru\tcn\tde\tes\tpt\n";

GameStrings Table(const std::string& rows) {
    return GameStrings::Parse("test.tsv", HEADER + rows);
}

class Localisation : public EngineTest {
protected:
    void Load(const std::string& rows, const std::string& secondRows = "") {
        // emplace destroys the old manager before it builds the new one, so the two do not exist
        // side by side.
        manager.emplace(Table(rows), Table(secondRows));
    }

    std::optional<LocalizationManager> manager;
};

TEST_F(Localisation, StartsInTheLanguageOfThePreferenceAndFirstInChinese) {
    // With no preference stored yet, the manager starts in Chinese and writes that down.
    Load("");
    EXPECT_EQ(manager->CurrentLanguage(), "Cn");
    EXPECT_EQ(Preferences::GetString("Language"), "Cn");

    // An unknown language gives English. So does a stored empty text, which does not count as a
    // first start.
    for (const auto& [stored, shown] : {std::pair{"Pt", "Pt"}, {"Xx", "En"}, {"", "En"}}) {
        Preferences::SetString("Language", stored);
        Load("");
        EXPECT_EQ(manager->CurrentLanguage(), shown);
    }
}

TEST_F(Localisation, FallsBackToEnglishAndMarksAMissingKey) {
    // The first row ends in a carriage return and an empty line follows, and neither may disturb
    // the parsing. The language is Chinese here, so "short" has to fall back to its English cell.
    Load("Lang_name\t\t\t\te\tf\tj\tr\tc\td\ts\tp\r\n\nshort\t\t\t\tone##two\n");
    EXPECT_THAT(manager->GetLanguageNames(), ElementsAre("e", "f", "j", "r", "c", "d", "s", "p"));
    EXPECT_EQ(Translate("short"), "one\ntwo");
    EXPECT_EQ(Translate("no##key"), "<?no##key?>");
}

TEST_F(Localisation, ResolvesAliasesInOrderAndKeepsTheFirstOfADuplicate) {
    Load("early\t\t\tSame as late\nfirst\t\t\tSame as real\town text\ntwice\t\t\t\tkept\n",
         "real\t\t\t\ttext\nlate\t\t\tSame as first\ntwice\t\t\t\tdropped\n");
    // Aliases are resolved once, in order. "early" points to "late", which is not resolved yet, so
    // it is logged and dropped. "first" takes the text of "real" in place of its own, and "late"
    // can then take it from "first".
    EXPECT_THAT(manager->ListAllKeys(), ElementsAre("twice", "real", "first", "late"));
    EXPECT_EQ(Translate("late"), "text");
    EXPECT_EQ(Translate("twice"), "kept");
    EXPECT_TRUE(TakeError("Duplicate Localization Key : twice"));
    EXPECT_TRUE(TakeError("Incorrect \"Same as \" reference : late"));
}

TEST_F(Localisation, RefusesAMalformedTable) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "t, line 1: the header must be"},
        {HEADER + "a\n\t\t\t\ttext", "t, line 3: the row has no key"},
        {HEADER + "a\t\t\t\t\xE9", "t, line 2: the text is not UTF-8"},
        {HEADER + "a" + std::string(12, '\t') + "x", "t, line 2: \"a\" has more cells"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { GameStrings::Parse("t", bad.first); },
                    ThrowsMessage<std::runtime_error>(StartsWith(bad.second)));
    }
}

TEST(Parameters, FillInNumbersAndPickPluralForms) {
    // One form is a suffix for the plural, two are singular and plural, with 0 taking the
    // singular. Three follow the Russian pattern: 101 takes a, 22 takes b, and 111, 13 and 0 take
    // c. In the same text [1;one;many] gives "many" for 101, since two forms do not look at the
    // last digit.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"#1 card[1;s]", 1, "1 card"},
        {"#1 card[1;s]", 2, "2 cards"},
        {"[1;foe;foes] [1;foe;foes]", 0, "foe foe"},
        {"[1;a;b;c] [1;one;many]", 101, "a many"},
        {"[1;a;b;c]", 22, "b"},
        {"[1;a;b;c]", 111, "c"},
        {"[1;a;b;c]", 13, "c"},
        {"[1;a;b;c]", 0, "c"},
        {"[1;a;b;c]", -1, "c"},
        {"[1;a;b;c;d] [2;s] #2 [1;s] [1;open", 5, "[1;a;b;c;d] [2;s] #2 s [1;open"},
    };
    // In the last case four forms, marks of parameter 2 and an unclosed bracket stay as written.
    for (const auto& [text, n, expected] : cases)
        EXPECT_EQ(LocalizationManager::ApplyParameter(text, 1, n), expected);
    // The inserted text contains a mark itself and must not be replaced again. "#12" is read as
    // parameter 1 followed by a 2.
    EXPECT_EQ(LocalizationManager::ApplyParameter("#1 #12", 1, "#1!"), "#1! #1!2");
}

TEST_F(Localisation, TellsListenersOnlyOfARealChangeAndSurvivesTheirFailure) {
    Load("");
    manager->SetCurrentLanguage("Pt");
    std::vector<int> heard;
    manager->onLanguageChanged.Add([&] { heard.push_back(manager->CurrentLanguageIndex()); });
    manager->onLanguageChanged.Add([] { throw std::runtime_error("deaf"); });

    manager->SelectNextLanguage();
    manager->SetCurrentLanguageIndex(-1);
    manager->SelectPrevLanguage();

    // Portuguese is the last language, index 7, so the next one wraps to 0 and the previous one
    // back to 7. Index -1 is ignored. The listener that throws stops neither the change nor later
    // reports.
    EXPECT_THAT(heard, ElementsAre(0, 7));
    // The preference still holds what the first start stored, as none of these changes writes it.
    EXPECT_EQ(Preferences::GetString("Language"), "Cn");
}

TEST_F(Localisation, ATextFollowsTheLanguageWhileEnabledAndCatchesUpAfterwards) {
    Load("hello\t\t\t\tHello\t\t\tПривет\t你好\n");
    Node& node = Scene::Create("scene").AddChild("label");
    const Text& text = node.Add<Text>("", 40.0f);
    auto& localized = node.Add<LocalizedText>("hello", LocalizedTextOptions{.uppercase = true});
    EXPECT_THAT(std::tie(text.text, text.font), FieldsAre("你好", "cn"));

    manager->SetCurrentLanguage("Ru");
    EXPECT_THAT(std::tie(text.text, text.font, text.fontSize), FieldsAre("ПРИВЕТ", "latin", Lt(40)));

    node.SetActive(false);
    manager->SetCurrentLanguage("En");
    // A disabled label misses the change and keeps its text until it is enabled, when it takes the
    // current language.
    EXPECT_EQ(text.text, "ПРИВЕТ");
    node.SetActive(true);
    EXPECT_THAT(std::tie(text.text, text.fontSize), FieldsAre("HELLO", 40));

    // From here on only the font follows the language, so the text stays although a Chinese one
    // exists.
    localized.onlyUpdateFontAsset = true;
    manager->SetCurrentLanguage("Cn");
    EXPECT_THAT(std::tie(text.text, text.font), FieldsAre("HELLO", "cn"));
}

}  // namespace
}  // namespace Vessa::Testing
