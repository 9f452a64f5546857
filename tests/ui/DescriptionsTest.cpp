/*
 * Checks the texts for cards, skills, friends, signs and challenges against the state they are
 * built from. Apart from the splitting of info text, which needs no game, the tests start a run
 * and then change the card, run, profile or constants in place before asking for a text.
 */
#include "support/game/PopupTest.h"
#include "ui/Descriptions.h"

namespace Vessa::Testing {
namespace {

using namespace Core::GameUtil;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

using Descriptions = PopupTest;

TEST(InfoText, SplitsAtTheFirstBraceAndTheLastOnItsLine) {
    // Each case holds the text and its two expected parts. "a{b}c{d}e" gives "a" and "b}c{d", and
    // the trailing "e" is dropped. Without a closing brace on the same line the second part is
    // empty, and a stray closing brace also ends the first part.
    const std::array<std::string, 3> cases[] = {
        {"plain", "plain", ""},         {"one{two}", "one", "two"},       {"{two}", "", "two"},
        {"a{b}c{d}e", "a", "b}c{d"},    {"open{never", "open", ""},       {"a{b\nc}", "a", ""},
        {"stray}then{x}", "stray", ""}, {"up\ndown{x}", "up\ndown", "x"},
    };
    for (const auto& [text, first, second] : cases) {
        EXPECT_EQ(SplitInfoText(text).first, first) << text;
        EXPECT_EQ(SplitInfoText(text).second, second) << text;
    }
}

TEST_F(Descriptions, ACardTellsWhatMayFollowItAndWhatAilsIt) {
    StartQuietRun();
    Core::Card card{.name = "sword"};
    EXPECT_EQ(GetCardInfo(card).text2, std::nullopt);
    EXPECT_EQ(GetCardInfo(card).text3, "Sword <font=\"TolvarIcon SDF\">C</font> 5");
    EXPECT_TRUE(GetCardInfo(card).line3Blue);

    // The flags are set one after another and not cleared, so each step shows which text wins when
    // several apply: extraTurn over replay, and the card's own line over both.
    card.replay = true;
    EXPECT_THAT(GetCardInfo(card).text2, Optional(StartsWith("<font=\"TolvarIcon SDF\">A</font> :")));
    card.extraTurn = true;
    EXPECT_THAT(GetCardInfo(card).text2, Optional(StartsWith("<font=\"TolvarIcon SDF\">B</font> :")));
    card.name = "sickle";
    EXPECT_THAT(GetCardInfo(card).text2, Optional(HasSubstr("coin"))) << "its own second line comes first";

    card.wet = true;
    EXPECT_THAT(GetCardInfo(card).text3, Optional(StartsWith("Soaked")));
    // The card is still wet here, so burning takes precedence, and the third line is no longer
    // blue.
    card.burning = true;
    EXPECT_THAT(GetCardInfo(card).text3, Optional(StartsWith("Burning")));
    EXPECT_FALSE(GetCardInfo(card).line3Blue);
}

TEST_F(Descriptions, NoTextIsMissingOrKeepsAPlaceholder) {
    StartQuietRun();
    Names texts;
    for (const std::string& name : Content().GetCardNames()) {
        const CardInfo info = GetCardInfo(*Content().FindCardByName(name));
        // The second line may be absent, but each card must have a third, since an empty optional
        // must not be dereferenced.
        texts.insert(texts.end(), {info.text1, info.text2.value_or(""), *info.text3});
    }
    for (const Core::Skill& skill : Content().skills) {
        texts.insert(texts.end(),
                     {GetSkillInfoText(skill.name, CurrentRun()), GetSkillUpInfoText(skill.name)});
    }
    for (const Core::Friend& companion : Content().friends) texts.push_back(GetFriendDescription(companion));
    for (const std::string& name : Content().GetSignNames()) {
        texts.push_back(GetSignDescriptionText(*Content().FindSignByName(name)));
    }
    for (const std::string& text : texts) {
        // Finds any one of these characters, a sign that a placeholder was left unfilled.
        EXPECT_EQ(text.find_first_of("#[]{}$"), std::string::npos) << text;
        // Searched as a pair, because a lone "<" is normal in texts with font or size tags.
        EXPECT_EQ(text.find("<?"), std::string::npos) << text;
    }
}

TEST_F(Descriptions, SkillsTellTheirPresentAndTheirNextLevel) {
    StartQuietRun();
    // Fixes the base so that the numbers follow from it: level 1 gives 5 + 1 = 6 cards, and the
    // next level 7.
    Core::Constants::Instance->BASE_HAND_LIMIT = 5;
    CurrentRun().SetSkillLevel(Content().FindSkillIndexByName("HAND"), 1);
    EXPECT_THAT(GetSkillInfoText("HAND", CurrentRun()), EndsWith("\n<size=32>You hold 6 cards.</size>"));
    EXPECT_THAT(GetSkillUpInfoText("HAND"), HasSubstr("7 cards instead of 6"));
}

TEST_F(Descriptions, ChallengesAreSortedByWhetherTheRunCanStillMeetThem) {
    StartQuietRun();
    // A reference, so the edits below reach the database that the lists are built from.
    std::vector<Core::Friend>& friends = Core::DataManager::Instance->database.friends;
    friends[0].achievement = friends[1].achievement = {.reachFloor = 9, .text = 1};
    // Turn 10, set below, is past the limit of 5, so this challenge can no longer be met.
    friends[2].achievement = {.reachFloor = 9, .beforeTurn = 5, .text = 1};
    Profile().unlockedFriends = {friends[0].name, friends[1].name, friends[2].name};
    // A completed challenge belongs in neither list, which the exact comparisons below confirm.
    // The first two friends share one challenge, so only completion sets them apart.
    Profile().achievementCompletedFriends = {friends[0].name};
    CurrentRun().wholeRunTurnNumber = 10;

    const ChallengeDescriptions lists = GetChallengeDescriptionLists();

    EXPECT_EQ(lists.active, Names{"- " + friends[1].achievement.GetDescription()});
    EXPECT_EQ(lists.inactive, Names{"- " + friends[2].achievement.GetDescription()});
}

}  // namespace
}  // namespace Vessa::Testing
