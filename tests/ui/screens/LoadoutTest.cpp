/*
 * Tests how memories and companions are chosen before a run, what limits the choice, and what the
 * next run and a restart make of it. The tests click through the real screens with Press and
 * Toggle, then compare the profile with what the screens show. Those that use OpenTile first make
 * a profile, because without one the title leads to the difficulty instead. The last tests cover
 * the reward icons and the popups that show companions and challenges during a run.
 */
#include "localization/LocalizationManager.h"
#include "ui/cards/AbstractCardRenderer.h"
#include "ui/popups/AchievementCompletedPopupContent.h"
#include "ui/popups/ResignPopupContent.h"
#include "ui/run/RewardItems.h"
#include "ui/run/RewardsPanel.h"
#include "ui/screens/MenuTest.h"
#include "ui/screens/popups/ChallengesPopupContent.h"
#include "ui/screens/popups/FriendsPopupContent.h"
#include "ui/screens/start/NewGameScreenCounter.h"

namespace Vessa::Testing {
namespace {

using Localization::Translate;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Loadout : public MenuTest {
protected:
    // Gives up the run and collects what it earned. The rewards panel comes up some time after the
    // answer, so it is awaited, and the items are pressed before the button that closes it. A
    // failed ASSERT leaves this method but not the test that called it.
    void ResignAndTakeTheMedals() {
        ClickMenu("Menu_resign");
        Press(Shown<UI::ResignPopupContent>().buttons.accept);
        UI::RewardsPanel& rewards = *Views().rewardsPanel;
        ASSERT_TRUE(StepUntil([&] { return Visible(rewards); }));
        Settle();
        for (const UI::SimpleRewardItem* item : rewards.Items()) Press(item->content);
        Press(rewards.okButton);
        Settle();
    }

    // Adds up hand and deck, since a card from the starting deck may already have been drawn.
    static long CopiesOwned(const std::string& card) {
        return std::ranges::count(HandNames(), card) + std::ranges::count(DeckNames(), card);
    }
};

TEST_F(Loadout, WhatARunEarnsIsChosenTakesEffectInTheNextAndSurvivesARestart) {
    StartRun();
    Profile().achievementCompletedFriends.clear();
    // Counted in a run without any choices, as the base for the comparison in the second run.
    const long potions = CopiesOwned("potion");
    const long stones = CopiesOwned("stone");

    CurrentRun().currentFloorBonusId = "0";
    GivenBoard({{"bonus"}, {"wall"}, {"wall"}});
    Take(0);
    // The number of swords comes from the achievement itself, so the test still holds when that
    // number is changed. Playing the sword below then brings up the popup.
    GivenDeck(
        Names(static_cast<std::size_t>(Content().FindFriendByName("stone")->achievement.getCards), "sword"));
    GivenHand({"sword"});
    Play("sword", {1, 0});
    Press(Shown<UI::AchievementCompletedPopupContent>().confirmButton);
    Settle();
    ResignAndTakeTheMedals();
    // A medal might give the very cards that are counted here.
    Profile().rewards.clear();

    Press(Title().newGameButton);
    // One choice of each kind is open. Once both are made, the memory counter is gone and one
    // companion icon is on the screen.
    EXPECT_EQ(NewGame().memoriesToSelectCounter.Count(), 1);
    EXPECT_EQ(NewGame().friendsToSelectCounter.Count(), 1);
    Press(NewGame().memoriesTile.node);
    Toggle(Memory("deck_potion"));
    Press(Memories().backButton);
    Press(NewGame().friendsTile.node);
    Toggle(Friend("stone"));
    Press(Friends().backButton);
    EXPECT_FALSE(Visible(NewGame().memoriesToSelectCounter));
    EXPECT_EQ(NewGame().friendIconList.ChildCount(), 1);
    Press(NewGame().startButton);
    Settle();
    EXPECT_GT(CopiesOwned("potion"), potions);
    EXPECT_GT(CopiesOwned("stone"), stones);

    Launch();
    Press(Title().newGameButton);
    // The second run was never ended, so the title asks before it starts another.
    Press(Title().confirmNewGameScreen.Require("NewGame_startOver"));
    Press(NewGame().memoriesTile.node);
    EXPECT_TRUE(Memory("deck_potion").Selected());
    Press(Memories().backButton);
    Press(NewGame().friendsTile.node);
    EXPECT_TRUE(Friend("stone").Selected());
}

TEST_F(Loadout, MemoriesKeepWithinTheirColumnsPointsAndPairs) {
    // With two memories found, five items are unlocked. Index 5 is therefore the first locked one,
    // and pressing it offers no confirmation.
    GivenProfile(0, 2);
    OpenTile(NewGame().memoriesTile);
    EXPECT_EQ(
        std::ranges::count_if(Memories().bonusItems, [](const auto* item) { return !item->IsLocked(); }), 5);
    Press(*Memories().bonusItems[5]);
    EXPECT_FALSE(Visible(Memories().confirmButton));

    // These two exclude each other: choosing the second drops the first, so the list holds one
    // name and the counter stays at 1.
    Toggle(Memory("coin_from_amphora"));
    Toggle(Memory("soul_from_amphora"));
    EXPECT_THAT(Profile().activeMemories, ElementsAre("soul_from_amphora"));
    EXPECT_FALSE(Memory("coin_from_amphora").Selected());
    EXPECT_EQ(Memories().counterText.text, "1");

    Press(Memory("reroll"));
    Press(Memory("reroll"));
    EXPECT_FALSE(Visible(Memories().confirmButton)) << "a second click takes the question back";
    // The two presses above cancelled out, so Toggle starts afresh with its own press and
    // confirmation. "reroll" is now active beside "soul_from_amphora", which uses up the points.
    Toggle(Memory("reroll"));
    Press(Memory("coin_from_amphora"));
    EXPECT_FALSE(Visible(Memories().confirmButton)) << "no point is left";
    // The translation keeps its second line in braces: "A{B}" is shown as A and B. Putting the
    // braces back must give the whole text, so a memory that can't be afforded is still described.
    EXPECT_EQ(Memories().infoTextLine1.text + "{" + Memories().infoTextLine2.text + "}",
              Translate("Bonus_coin_from_amphora"));

    // Toggling an active memory switches it off, and the other one stays.
    Toggle(Memory("reroll"));
    EXPECT_THAT(Profile().activeMemories, ElementsAre("soul_from_amphora"));
}

TEST_F(Loadout, TheLongestServingCompanionMakesRoom) {
    GivenFullProfile(0).activeMemories = {"friend"};
    OpenTile(NewGame().friendsTile);
    // The "friend" memory leaves room for two companions. Stone and fire fill it, and jump then
    // pushes out stone, the first in the list.
    for (const char* name : {"stone", "fire", "jump"}) Toggle(Friend(name));
    EXPECT_THAT(Profile().activeFriends, ElementsAre("fire", "jump"));
    EXPECT_FALSE(Friend("stone").Selected());

    Press(Friends().backButton);
    Press(NewGame().memoriesTile.node);
    // Without this memory one companion fits, so "fire, jump" shrinks to "jump" from the front.
    Toggle(Memory("friend"));
    Press(Memories().backButton);
    EXPECT_THAT(Profile().activeFriends, ElementsAre("jump"));
    EXPECT_EQ(NewGame().selectedFriendsCounter.text, "1");
}

TEST_F(Loadout, ClosingTheWindowOnTheMemoriesKeepsNoCompanionTooMany) {
    GivenFullProfile(0).activeMemories = {"friend"};
    Profile().activeFriends = {"fire", "jump"};
    OpenTile(NewGame().memoriesTile);
    Toggle(Memory("friend"));
    // Restarts without pressing the back button, so the surplus companion must be dropped even
    // when the screen is never left properly.
    Launch();
    EXPECT_THAT(Profile().activeFriends, ElementsAre("jump"));
}

TEST_F(Loadout, ACompanionTellsWhatStandsBetweenYou) {
    GivenProfile(0).achievementCompletedFriends = {"shield"};
    OpenTile(NewGame().friendsTile);
    const struct {
        std::string name, line1, line2;
        bool choosable;
    } cases[] = {
        {"tactic", Translate("Friend_unfind"), "", false},
        {"stone", Translate("achievements_friend"),
         Content().FindFriendByName("stone")->achievement.GetDescription(), false},
        {"shield", Translate("Card_shield_name"), Translate("Friend_shield_malus"), true},
    };
    // Of the three, only "shield" has its achievement completed in this profile, and only it can
    // be confirmed. The first line may carry more than the expected words, but the second must
    // match exactly, and is empty for "tactic".
    for (const auto& [name, line1, line2, choosable] : cases) {
        Press(Friend(name));
        EXPECT_THAT(Friends().infoTextLine1.text, HasSubstr(line1));
        EXPECT_EQ(Friends().infoTextLine2.text, line2);
        EXPECT_EQ(Visible(Friends().confirmButton), choosable) << name;
    }
}

TEST_F(Loadout, AChoiceLeftOpenDoesNotCarryOverToAnotherProfile) {
    GivenFullProfile(0);
    OpenTile(NewGame().memoriesTile);
    // Pressed but not confirmed, so the choice is still pending when the screen is left. The same
    // is done with a companion below.
    Press(Memory("survive"));
    Press(Memories().backButton);
    Press(NewGame().friendsTile.node);
    Press(Friend("tactic"));
    Press(Friends().backButton);
    Press(NewGame().backButton);

    GivenProfile(1);
    Press(Title().newGameButton);
    // The first pair spells out its type because the compiler can't deduce one from the bare
    // braces of the second.
    for (const auto& [tile, screen] :
         {std::pair<Node*, UI::LoadoutScreen*>(&NewGame().memoriesTile.node, &Memories()),
          {&NewGame().friendsTile.node, &Friends()}}) {
        Press(*tile);
        EXPECT_FALSE(Visible(screen->confirmButton));
        // Calls the handler directly, as the button is hidden. A choice still held from the first
        // profile would now land in the second and show up in the checks below.
        screen->ConfirmButtonClicked();
        Press(screen->backButton);
    }
    EXPECT_THAT(Profile().activeMemories, IsEmpty());
    EXPECT_THAT(Profile().activeFriends, IsEmpty());
}

TEST_F(Loadout, ARefreshThatOvertakesAnotherShowsEachIconOnce) {
    // Slow loading keeps the first refresh busy while the second one starts.
    Launch({.maxLoadFrames = 5});
    GivenProfile(0).rewards = {Content().FindRewardByName("coins"), Content().FindRewardByName("sword"),
                               Content().FindRewardByName("stars")};
    // Click rather than Press, whose wait of 0.7 seconds could let the first refresh finish before
    // UpdateContent starts the next.
    Click(Title().newGameButton.node);
    NewGame().UpdateContent();
    StepFor(2);
    // Three rewards give three icons; six would mean that both refreshes had added theirs.
    EXPECT_EQ(NewGame().rewardIconList.ChildCount(), 3);
    EXPECT_EQ(NewGame().rewardIconList.GetInChildren<UI::AbstractCardRenderer>()->backgroundImage.sprite,
              Assets::Get<Sprite>("medal_card_weapon_menu"));
}

TEST_F(Loadout, DuringARunPopupsShowTheCompanionsAndTheChallengesLeft) {
    StartQuietRun({.friends = {"stone"}});
    ClickMenu("Menu_friends");
    auto& friends = Shown<UI::FriendsPopupContent>();
    Hover(friends.friendList.Require("stone"));
    EXPECT_EQ(friends.friendDesc.text, Translate("Friend_stone"));
    Shot("popup-friends");
    Press(Frame().closeButtonButton);

    // With the achievement of each unlocked companion completed, no challenge is left to list.
    Profile().achievementCompletedFriends = Profile().unlockedFriends;
    ClickMenu("Menu_challenges");
    auto& challenges = Shown<UI::ChallengesPopupContent>();
    EXPECT_EQ(challenges.infoText.text, "Floor 1, turn 1");
    EXPECT_TRUE(Visible(challenges.allCompleteText));
    Press(Frame().closeButtonButton);

    // The second of these has to be met alone.
    Profile().unlockedFriends = {"choiceUpgrade", "fireBat"};
    ClickMenu("Menu_challenges");
    Shown<UI::ChallengesPopupContent>();
    // While "choiceUpgrade" is there too, "fireBat" has to wait, which puts one entry in each
    // list.
    EXPECT_EQ(challenges.activeChallengeList.ChildCount(), 1);
    EXPECT_EQ(challenges.inactiveChallengeList.ChildCount(), 1);
    EXPECT_FALSE(Visible(challenges.allCompleteText));
    Shot("popup-challenges");
}

}  // namespace
}  // namespace Vessa::Testing
