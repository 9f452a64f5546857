#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vessa::UI {
class InfoPanel;
}

namespace Vessa::Core {
struct Card;
struct Friend;
struct Run;
struct Sign;
}  // namespace Vessa::Core

/// The texts that describe cards, skills, companions and signs, in the current language.
namespace Vessa::Core::GameUtil {

/// An info text written "first line{second line}".
struct TwoLines {
    std::string first;
    std::string second;
};
TwoLines SplitInfoText(std::string_view text);

/// The lines of an info panel.
struct CardInfo {
    std::string text1;
    std::optional<std::string> text2;
    std::optional<std::string> text3;
    bool line3Blue = true;
};
/// Needs a run, whose copies of the card it counts.
CardInfo GetCardInfo(const Card& card);
std::string GetCardInfoLine1(const Card& card);
/// Leaves the panel as it is without a card.
void DisplayCardInfo(UI::InfoPanel& infoPanel, const Card* card);
/// Fills in the number that the text of some cards leaves open.
std::string ApplyCardInfoParameters(const Card& card, const std::string& cardInfo);

/// What a skill does at its level.
std::string GetSkillInfoText(const std::string& skillName, const Run& run);
/// What its next level changes.
std::string GetSkillUpInfoText(const std::string& skillName);

std::string GetFriendDescription(const Friend& companion);
std::string GetSignDescriptionText(const Sign& sign);

/// The challenges not yet completed: those this run can still meet, and those it has failed.
struct ChallengeDescriptions {
    std::vector<std::string> active;
    std::vector<std::string> inactive;
};
ChallengeDescriptions GetChallengeDescriptionLists();

/// Makes the replay, extra-turn and card-count pictures of these texts drawable.
void RegisterIconGlyphs();

}  // namespace Vessa::Core::GameUtil
