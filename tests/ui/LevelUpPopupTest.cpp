/*
 * Checks the popups through which a run grows stronger: the level-up choice, the skills overview,
 * the shrine of powers and the announcements of met challenges. The fixture brings the run into
 * the state in which a popup is due, and the test then clicks cells and buttons as a player would
 * and reads the run for what was granted and what it cost. A level-up stays ongoing in the player
 * controller until its choice, or the chest that the choice opened, is done with.
 */
#include "core/PlayerController.h"
#include "core/rules/Progression.h"
#include "foundation/Collections.h"
#include "support/game/PopupTest.h"
#include "turn/TurnController.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/AbilitiesList.h"
#include "ui/hud/SimpleAbility.h"
#include "ui/hud/SimpleCounter.h"
#include "ui/hud/SkillInfo.h"
#include "ui/popups/AchievementCompletedPopupContent.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/popups/PowerGainPopupContent.h"
#include "ui/popups/SkillLevelUpPopupContent.h"
#include "ui/popups/SkillPopupContent.h"

namespace Vessa::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelUpPopup : public PopupTest {
protected:
    // Grants exactly the experience that the next level costs and lets the turn controller notice
    // it, so a test can expect none to be left after a choice.
    UI::SkillLevelUpPopupContent& LevelUp() {
        Game().playerController->ChangeXP(Core::GameUtil::GetXPToLevelUp(CurrentRun().SkillLevel()));
        Game().turnController->CheckSkillLevelUp();
        return Shown<UI::SkillLevelUpPopupContent>();
    }
    void Choose(UI::SkillLevelUpPopupContent& popup, const std::string& skill) {
        Click(popup.skillInfoContainer.Require(skill));
        StepFor(0.3f);
        Shot("popup-level-up-" + skill);
        Click(popup.confirmButton.node);
    }
    /// Leaves only that skill able to rise.
    static void MasterAllBut(const std::string& skill) {
        Core::Constants::Instance->MAX_SKILL_UPGRADES = 99;
        // The last skill is left alone. With the others at their top level, the popup can offer
        // just CHEST and the spared skill.
        for (int i = 0; i < std::ssize(Content().skills) - 1; ++i) {
            if (i != Content().FindSkillIndexByName(skill)) {
                CurrentRun().SetSkillLevel(i, Core::Constants::Instance->SKILL_MAX_LEVEL);
            }
        }
    }
    // Keeps the order of the cells, so ElementsAre also checks the order of the offer.
    static Names Offer(const UI::SkillLevelUpPopupContent& popup) {
        Names names;
        for (const UI::SkillInfo* cell : popup.SkillInfos()) names.push_back(cell->skillName);
        return names;
    }
    UI::PowerGainPopupContent& OpenShrine() {
        Views().powerGainPopupContent->InitContent();
        Views().powerGainPopupContent->Open();
        return Shown<UI::PowerGainPopupContent>();
    }
};

TEST_F(LevelUpPopup, TheChosenSkillRisesAndCostsTheExperience) {
    StartQuietRun();
    GivenHealth(30, 40);
    MasterAllBut("LIFE");
    auto& popup = LevelUp();
    EXPECT_THAT(Offer(popup), ElementsAre("CHEST", "LIFE"));

    Choose(popup, "LIFE");

    EXPECT_EQ(Core::GameUtil::GetSkillLevel("LIFE"), 1);
    // The level adds 10 to the maximum and also heals fully: 30 of 40 becomes 50 of 50.
    EXPECT_EQ(CurrentRun().maxHealth, 50);
    EXPECT_EQ(CurrentRun().currentHealth, 50);
    EXPECT_EQ(CurrentRun().XP(), 0);
    EXPECT_FALSE(Game().playerController->LevelUpOngoing());
}

TEST_F(LevelUpPopup, TheChestOptionEndsTheLevelUpWhenThatChestCloses) {
    StartQuietRun({.friends = {"tactic"}});
    MasterAllBut("SHIELD");
    auto& popup = LevelUp();
    // With tactic among the friends, the spared SHIELD is not offered.
    EXPECT_THAT(Offer(popup), ElementsAre("CHEST"));

    Choose(popup, "CHEST");
    Shown<UI::OpenChestPopupContent>();
    // Confirming only swaps popups here; the level-up lasts until the chest is closed, even with
    // no card taken.
    EXPECT_TRUE(Game().playerController->LevelUpOngoing());
    Click(Frame().closeButtonButton.node);

    EXPECT_FALSE(Game().playerController->LevelUpOngoing());
    EXPECT_EQ(CurrentRun().XP(), 0);
}

TEST_F(LevelUpPopup, WithNothingChosenOnlyForceClosesItAndThatSpendsNothing) {
    StartQuietRun();
    auto& popup = LevelUp();
    Shot("popup-level-up");
    const int xp = CurrentRun().XP();
    Click(popup.SkillInfos()[0]->node);
    // The second click on the same cell takes the choice back, so there is nothing to confirm.
    Click(popup.SkillInfos()[0]->node);
    EXPECT_FALSE(Input::PointOn(popup.confirmButton.node));
    EXPECT_FALSE(Input::PointOn(Frame().closeButtonButton.node));

    Frame().Close();

    EXPECT_EQ(CurrentRun().XP(), xp);
    EXPECT_FALSE(Game().playerController->LevelUpOngoing());
}

TEST_F(LevelUpPopup, TheOverviewDescribesOnlyLearntSkills) {
    StartQuietRun();
    CurrentRun().SetSkillLevel(0, 2);
    CurrentRun().SetSkillLevel(4, 1);
    Click(Views().xpCounter->node);
    auto& popup = Shown<UI::SkillPopupContent>();
    const std::string summary = popup.infoPanel.textLine1.text;

    Hover(popup.skillInfos[1]->node);
    // Skill 1 has no level, so hovering it leaves the summary in place.
    EXPECT_EQ(popup.infoPanel.textLine1.text, summary);
    Hover(popup.skillInfos[0]->node);
    EXPECT_THAT(popup.infoPanel.textLine1.text, HasSubstr(std::to_string(Core::GameUtil::GetHandLimit())));
    Shot("popup-skills");
}

TEST_F(LevelUpPopup, TheShrineGrantsTheLastPickOnly) {
    StartQuietRun({.memories = {"cards_in_shop"}});
    auto& shrine = OpenShrine();
    ASSERT_EQ(shrine.Packs().size(), 3u);
    EXPECT_FALSE(shrine.confirmButton.node.ActiveSelf());
    Shot("popup-shrine");

    Click(shrine.PowerInfos()[0]->node);
    // Replaces the power picked just before: the card alone reaches the hand, in front of its two
    // swords.
    Click(shrine.Packs()[1]->node);
    EXPECT_TRUE(shrine.infoPanel.textLine3.node.ActiveInHierarchy()) << "the card's description";
    const std::string card = shrine.Packs()[1]->Card().name;
    Click(shrine.confirmButton.node);
    EXPECT_THAT(HandNames(), ElementsAre(card, "sword", "sword"));
    EXPECT_TRUE(CurrentRun().ActivePowers().empty());
    Settle();

    OpenShrine();
    const std::string power = shrine.Powers()[1]->name;
    Click(shrine.PowerInfos()[1]->node);
    StepFor(0.3f);
    Shot("popup-shrine-chosen");
    Click(shrine.confirmButton.node);
    EXPECT_THAT(CurrentRun().ActivePowers(), ElementsAre(power));
    EXPECT_EQ(HandNames().size(), 3u);
    EXPECT_EQ(Views().abilitiesList->Items().size(), 2u);
}

TEST_F(LevelUpPopup, AnEmptyShrineCanBeLeft) {
    StartQuietRun();
    // The one unlocked power is already held, so nothing remains to offer, and the confirm button
    // must work without a pick.
    Profile().unlockedPowers = {"armor"};
    GivenPower("armor");
    auto& shrine = OpenShrine();
    EXPECT_TRUE(shrine.Powers().empty());
    Click(shrine.confirmButton.node);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(LevelUpPopup, ChallengesMetTogetherAreAnnouncedInTurn) {
    StartQuietRun();
    auto& popup = *Views().achievementCompletedPopupContent;
    for (std::size_t i : {0u, 1u}) {
        // Both friends go through the same popup object before the first is dismissed, so each
        // opening has to keep its own data or both would announce the second.
        popup.SetData(Content().friends[i]);
        popup.Open();
    }
    for (std::size_t i : {0u, 1u}) {
        Shown<UI::AchievementCompletedPopupContent>();
        EXPECT_EQ(Frame().IconPath(0), "friend_" + Content().friends[i].name);
        Shot("popup-challenge");
        Click(popup.confirmButton.node);
    }
    EXPECT_FALSE(PopupOpen());
}

}  // namespace
}  // namespace Vessa::Testing
