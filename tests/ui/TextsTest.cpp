/*
 * Checks the texts of the game in one language, which the test parameter names. Look runs Check
 * over the texts found in the scene, hidden ones too, and then takes a screenshot; CheckKeys feeds
 * keys through a single label instead. Wording and fit are judged for hidden text as well, letter
 * size only for text in view.
 */
#include "ui/TextsTest.h"

#include <regex>

#include "ui/Widgets.h"

namespace Vessa::Testing {
namespace {

using Localization::LocalizationManager;

constexpr float SMALLEST_READABLE_SIZE = 14;

bool IsInView(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above->alpha == 0) return false;
    }
    const Vec2 centre = node.WorldRect().Center();
    return centre == glm::clamp(centre, Vec2(0), SCREEN_SIZE);
}

}  // namespace

void TextsTest::SetUp() {
    Launch();
    LocalizationManager::Instance->SetCurrentLanguage(GetParam());
}

void TextsTest::Check(const Text& text) {
    // Finds "<?", leftover brackets, braces and dollars, and "#" before a digit. Directly after
    // "=" the last is allowed, so "=#0" passes and "#0" fails.
    static const std::regex UNFILLED(R"(<\?|(^|[^=])#[0-9]|[\[\]{}$])");
    if (text.text.empty()) return;
    SCOPED_TRACE(text.node.Path() + ": " + text.text);
    EXPECT_FALSE(std::regex_search(text.text, UNFILLED));
    EXPECT_FALSE(text.Overflows());
    EXPECT_FALSE(text.CutsAWord());
    if (!text.node.GetInParent<Canvas>() || !IsInView(text.node)) return;
    // The world height of a unit box is the vertical scale: size 20 at scale 0.5 gives 10, below
    // the limit.
    const float scale = text.node.LocalToWorld().Around({Vec2(0), Vec2(1)}).Size().y;
    EXPECT_GE(text.FittedFontSize() * scale, SMALLEST_READABLE_SIZE - 0.01f);
}

void TextsTest::CheckKeys(Text& label, const Names& keys) {
    // Without this, a prefix that matches no key would pass with nothing checked.
    EXPECT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        UI::SetLabelKey(label, key);
        Check(label);
    }
}

Names TextsTest::KeysStartingWith(std::string_view prefix) {
    Names keys = LocalizationManager::Instance->ListAllKeys();
    std::erase_if(keys, [&](const std::string& key) { return !key.starts_with(prefix); });
    return keys;
}

void TextsTest::Look(const std::string& name) {
    for (const Text* text : Scene::FindAll<Text>()) Check(*text);
    Shot(fmt::format("{}-{}{}", GetParam(), shotPrefix, name));
}

void TextsTest::LookAfter(const Node& clicked, const std::string& name) {
    Press(clicked);
    Look(name);
}

}  // namespace Vessa::Testing
