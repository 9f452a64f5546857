#pragma once

#include "localization/LocalizationManager.h"
#include "ui/screens/MenuTest.h"

namespace Vessa::Testing {

/// The game in one language, with checks that its texts are whole, fit their boxes and can be read.
class TextsTest : public MenuTest, public testing::WithParamInterface<std::string_view> {
public:
    static auto Languages() { return testing::ValuesIn(Localization::LocalizationManager::LANGUAGES); }
    static std::string LanguageName(const testing::TestParamInfo<std::string_view>& language) {
        return std::string(language.param);
    }

protected:
    void SetUp() override;

    static void Check(const Text& text);
    /// Shows each key in turn in a label, and checks it.
    static void CheckKeys(Text& label, const Names& keys);
    static Names KeysStartingWith(std::string_view prefix);
    /// Checks every text on the screen, and takes a screenshot.
    void Look(const std::string& name);
    void LookAfter(const Node& clicked, const std::string& name);

    std::string shotPrefix;
};

}  // namespace Vessa::Testing
