/*
 * Builds the display texts for cards, skills, companions, signs and challenges from translated
 * templates. A template is looked up by a key made from the item's name, its numbered parameters
 * are filled with values from the game rules, and marks and braces are then turned into icons and
 * line layout. Card texts pass through one shared path that fills in the number before splitting
 * the lines. The icons appear only if their glyphs have been registered under the same font name
 * and letters that the texts use.
 */
#include "ui/Descriptions.h"

#include "content/DataManager.h"
#include "core/PlayerCardsController.h"
#include "core/rules/Cards.h"
#include "core/rules/PowerUtil.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "foundation/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/controls/InfoPanel.h"

namespace Vessa::Core::GameUtil {
namespace {

using Localization::LocalizationManager;
using Localization::Translate;
using Utility::ReplaceAll;

// The glyph strings below spell this name out again, so a change here has to be made in them as
// well.
constexpr const char* ICON_FONT = "TolvarIcon SDF";
constexpr std::string_view REPLAY_GLYPH = R"(<font="TolvarIcon SDF">A</font> :)";
constexpr std::string_view EXTRA_TURN_GLYPH = R"(<font="TolvarIcon SDF">B</font> :)";
constexpr std::string_view CARD_COUNT_GLYPH = R"( <font="TolvarIcon SDF">C</font> )";
constexpr std::string_view REPLAY_MARK = "$";
constexpr std::string_view EXTRA_TURN_MARK = "§";

// A value and the number of the placeholder it fills in a translated text. The ids have to agree
// with the translations, which is why some lists below start at 2 or skip a number.
struct Parameter {
    int id;
    int value;
};

std::string TranslateWith(const std::string& key, const std::vector<Parameter>& parameters) {
    std::string text = Translate(key);
    for (const auto [id, value] : parameters) text = LocalizationManager::ApplyParameter(text, id, value);
    return text;
}

TwoLines CardInfoLines(const Card& card) {
    // The parameter goes in before the split, so a placeholder is filled whether it stands in the
    // first line or inside the braces.
    return SplitInfoText(ApplyCardInfoParameters(card, Translate("Card_" + card.name + "_info")));
}

std::string BonusLine(std::string_view key, std::string_view mark, std::string_view glyph) {
    // The whole text becomes the second line here, so its braces are dropped instead of being used
    // to split it.
    return ReplaceAll(ReplaceAll(ReplaceAll(Translate(key), mark, glyph), "{", ""), "}", "");
}

std::optional<std::string> SecondLine(const Card& card, const std::string& braced) {
    // The card's own braced text takes precedence over the stock bonus lines. Without it, a card
    // with both bonuses shows only the extra turn, and one with neither has no second line.
    if (!braced.empty()) {
        return ReplaceAll(ReplaceAll(braced, REPLAY_MARK, REPLAY_GLYPH), EXTRA_TURN_MARK, EXTRA_TURN_GLYPH);
    }
    if (card.extraTurn) return BonusLine("Card_bonus_extraturn", EXTRA_TURN_MARK, EXTRA_TURN_GLYPH);
    if (card.replay) return BonusLine("Card_bonus_replay", REPLAY_MARK, REPLAY_GLYPH);
    return std::nullopt;
}

std::string ThirdLine(const Card& card) {
    // Fire is tested before water, so a card that is both shows the fire text. Either one takes
    // the place of the name and count.
    if (card.burning) return Translate("card_onFire", GetBurningDamage());
    if (card.wet) return Translate("card_onWater");
    return fmt::format("{}{}{}", Translate("Card_" + card.name + "_name"), CARD_COUNT_GLYPH,
                       PlayerCardsController::FindCardsInHandAndDeck(card.name).size());
}

// Gives the value for placeholder 1, or nothing for cards whose text has no number to fill in.
// Claw and poison read the card's own fields, while the others ask the rules for the current
// amount.
std::optional<int> CardInfoParameter(const Card& card) {
    if (card.name == "steal") return GetCardStealAmount(card);
    if (card.name == "claw") return card.steal;
    if (card.name == "bomb") return PowerUtil::GetBombSelfDamage(card);
    if (card.name == "shield" || card.name == "shieldGold") return GetShieldDuration();
    if (card.name == "poison") return card.damage;
    return std::nullopt;
}

std::vector<Parameter> SkillParameters(const std::string& skill, const Run& run) {
    if (skill == "HAND") return {{1, GetHandLimit()}};
    if (skill == "TRICK") return {{1, GetMaxTrickCounter()}};
    if (skill == "NERVE") return {{1, GetNerveMonstersAmount()}};
    if (skill == "COIN") return {{2, GetCoinSkillLifeGain()}, {3, GetCoinSkillMoreCristals()}};
    if (skill == "SHIELD") return {{1, GetShieldDuration()}, {3, GetShieldResistance()}};
    if (skill == "LEECH") return {{1, GetLeechAmount()}};
    if (skill == "LIFE") return {{1, run.maxHealth}};
    return {};
}

// An argument of 1 asks the rules for the value one level up. HAND and SHIELD also pass the
// current value as parameter 1, so their texts can show old and new side by side. A skill that is
// not listed gets its text without parameters.
std::vector<Parameter> NextLevelParameters(const std::string& skill) {
    if (skill == "HAND") return {{1, GetHandLimit()}, {2, GetHandLimit(1)}};
    if (skill == "TRICK") return {{2, GetMaxTrickCounter(1)}};
    if (skill == "NERVE") return {{2, GetNerveMonstersAmount(1)}};
    if (skill == "COIN") return {{2, GetCoinSkillLifeGain(1)}, {3, GetCoinSkillMoreCristals(1)}};
    if (skill == "SHIELD") return {{1, GetShieldDuration()}, {2, GetShieldDuration(1)}};
    if (skill == "LEECH") return {{2, GetLeechAmount(1)}};
    return {};
}

}  // namespace

TwoLines SplitInfoText(std::string_view text) {
    // Searching for both braces makes a stray closing brace end the first line too, but only an
    // opening one starts a second line. With no brace at all, the whole text is the first line.
    const std::size_t brace = text.find_first_of("{}");
    TwoLines lines{.first = std::string(text.substr(0, brace)), .second = {}};
    if (brace == std::string_view::npos || text[brace] != '{') return lines;

    std::string_view rest = text.substr(brace + 1);
    rest = rest.substr(0, rest.find('\n'));
    // The last closing brace before the line break counts: "Hit{again}\nmore" gives "Hit" and
    // "again", and "a{b}c}" gives "a" and "b}c". If the brace is not closed on its own line, the
    // second line stays empty.
    if (const std::size_t end = rest.rfind('}'); end != std::string_view::npos)
        lines.second = rest.substr(0, end);
    return lines;
}

CardInfo GetCardInfo(const Card& card) {
    TwoLines lines = CardInfoLines(card);
    // `line3Blue` repeats the tests of `ThirdLine`: it is true exactly when that line shows the
    // name and count. A new state there has to be added here too.
    return {.text1 = std::move(lines.first),
            .text2 = SecondLine(card, lines.second),
            .text3 = ThirdLine(card),
            .line3Blue = !card.burning && !card.wet};
}

std::string GetCardInfoLine1(const Card& card) {
    return CardInfoLines(card).first;
}

void DisplayCardInfo(UI::InfoPanel& infoPanel, const Card* card) {
    if (!card) return;
    CardInfo info = GetCardInfo(*card);
    infoPanel.SetData(std::move(info.text1), std::move(info.text2), std::move(info.text3), info.line3Blue);
}

std::string ApplyCardInfoParameters(const Card& card, const std::string& cardInfo) {
    const std::optional<int> value = CardInfoParameter(card);
    // Tests whether there is a value, not whether it is nonzero, so a 0 is filled in as well.
    return value ? LocalizationManager::ApplyParameter(cardInfo, 1, *value) : cardInfo;
}

std::string GetSkillInfoText(const std::string& skillName, const Run& run) {
    const std::string text = TranslateWith("Skill_Now_" + skillName, SkillParameters(skillName, run));
    // A braced part moves to a smaller line of its own: "Draw{more}" becomes "Draw", a line break,
    // and "more" at size 32.
    return ReplaceAll(ReplaceAll(text, "{", "\n<size=32>"), "}", "</size>");
}

std::string GetSkillUpInfoText(const std::string& skillName) {
    return TranslateWith("Skill_Up_" + skillName, NextLevelParameters(skillName));
}

std::string GetFriendDescription(const Friend& companion) {
    const std::string key = "Friend_" + companion.name;
    const std::string drawback = key + "_malus";
    std::string text = Translate(key);
    // The drawback is optional, so its key is checked first; a companion without one gets a single
    // paragraph.
    if (LocalizationManager::Instance->Exists(drawback)) text += "\n" + Translate(drawback);
    return text;
}

std::string GetSignDescriptionText(const Sign& sign) {
    return Translate("Sign_description", Translate("Sign_" + sign.name));
}

ChallengeDescriptions GetChallengeDescriptionLists() {
    const Profile& profile = *Game::Instance->profile;
    ChallengeDescriptions lists;
    for (const std::string& name : profile.unlockedFriends) {
        const Friend* companion = Content().FindFriendByName(name);
        // Names that the content does not know are skipped before the pointer is used, as are
        // challenges already completed.
        if (!companion || Utility::Contains(profile.achievementCompletedFriends, name)) continue;
        const Achievement& challenge = companion->achievement;
        (challenge.IsFailed() ? lists.inactive : lists.active).push_back("- " + challenge.GetDescription());
    }
    return lists;
}

void RegisterIconGlyphs() {
    // The letters must match those in the glyph constants above: the replay text, for example,
    // draws an A in this font.
    Fonts::AddIcon(ICON_FONT, U'A', "glyph_replay");
    Fonts::AddIcon(ICON_FONT, U'B', "glyph_extraturn");
    Fonts::AddIcon(ICON_FONT, U'C', "glyph_cards");
}

}  // namespace Vessa::Core::GameUtil
