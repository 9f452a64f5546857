/*
 * Plays short quiet runs and checks what the widgets of the hud show while and after they animate.
 * A test changes the run through a controller, a widget or a click, lets game time pass with Step,
 * StepFor or Settle, and then reads the widget's fields or clicks on it. The length of each wait
 * matters: a check right after a change sees the animation's start, and one after a longer wait
 * sees where it rests.
 */
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "support/game/PopupTest.h"
#include "turn/TurnController.h"
#include "ui/cards/StolenCardAnim.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/AbilitiesList.h"
#include "ui/hud/AbstractAbility.h"
#include "ui/hud/AnimatedTextManager.h"
#include "ui/hud/ChronosTimer.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/PlusButton.h"
#include "ui/hud/RerollButton.h"
#include "ui/hud/SimpleCounter.h"
#include "ui/hud/UIManager.h"

namespace Vessa::Testing {
namespace {

using Hud = PopupTest;

TEST_F(Hud, HealthGlidesAndCountsWhileTheLossStaysVisible) {
    StartQuietRun();
    UI::HealthBar& bar = *Views().healthBar;
    bar.Init(40, 30);

    bar.SetCurrentHealth(20);
    UI::AnimatedTextManager::Instance->AddHealthAnimation(-10);
    EXPECT_EQ(bar.currentHealthText.text, "29");
    StepFor(0.3f);
    Shot("hud-hurt");
    StepFor(1.3f);
    EXPECT_EQ(bar.currentHealthText.text, "20");
    // Both fills come to 0.95 of the health ratio: 20 of 40 gives 0.475, while the ghost still
    // stands at the old 30 of 40, 0.7125.
    EXPECT_FLOAT_EQ(bar.fillImage.fillAmount, 0.475f);
    EXPECT_FLOAT_EQ(bar.waveObject.position.y, -122.5f);
    EXPECT_FLOAT_EQ(bar.ghostFillImage.fillAmount, 0.7125f);
    EXPECT_EQ(UI::AnimatedTextManager::Instance->node.ChildCount(), 0);

    bar.DoGhostFillSyncToFill();
    StepFor(0.6f);
    EXPECT_FLOAT_EQ(bar.ghostFillImage.fillAmount, 0.475f);

    // A maximum of zero must give an empty bar at once, not the result of a division by zero.
    bar.SetMaxHealth(0);
    EXPECT_EQ(bar.fillImage.fillAmount, 0);
}

TEST_F(Hud, TheCountersPunchOnlyWhenTheirValueChangesInPlay) {
    StartQuietRun();
    const Node& coins = Views().coinCounter->node;
    const Node& experience = Views().xpCounter->node;
    Views().InitRun(CurrentRun(), false);
    Step(2);
    EXPECT_EQ(coins.scale, Vec2{1});
    EXPECT_EQ(experience.scale, Vec2{1});

    // Two steps in, the punch is still under way, so the scale differs from 1.
    Game().playerController->ChangeCoin(1);
    Step(2);
    EXPECT_NE(coins.scale, Vec2{1});
}

TEST_F(Hud, TheLastRequestToTheEndTurnButtonWins) {
    StartQuietRun();
    UI::EndTurnbutton& button = *Views().endTurnButton;
    button.SetVisible(false);
    Step(2);
    // Comes two steps after the hiding began. Were that to win, the click below would find no
    // button and the turn would not advance.
    button.SetVisible(true);
    StepFor(0.5f);

    const int turn = CurrentRun().wholeRunTurnNumber;
    Click(button.button.node);
    Settle();
    EXPECT_EQ(CurrentRun().wholeRunTurnNumber, turn + 1);
}

TEST_F(Hud, ARerollTakesTwoClicksAndGivesWayToEndTurnAfterTheLast) {
    StartQuietRun();
    UI::RerollButton& reroll = *Views().rerollButton;
    Game().playerController->SetRerolls(1);
    StepFor(0.4f);
    EXPECT_FALSE(Views().endTurnButton->node.ActiveSelf());

    Click(reroll.button.node);
    // Selecting a card takes back the first click, so the next click counts as a first one again
    // and no reroll is spent.
    Select("sword");
    EXPECT_FALSE(reroll.IsOpen());
    Click(reroll.button.node);
    StepFor(0.3f);
    Shot("hud-reroll");
    EXPECT_EQ(CurrentRun().Rerolls(), 1);

    Click(reroll.button.node);
    EXPECT_FALSE(Game().playerCardsController->SelectedCard());
    EXPECT_FALSE(Views().IsInteractionPermitted());
    Settle();
    StepFor(0.4f);
    EXPECT_EQ(CurrentRun().Rerolls(), 0);
    EXPECT_EQ(std::ssize(HandNames()), Core::Constants::Instance->BASE_HAND_LIMIT);
    EXPECT_FALSE(reroll.node.ActiveSelf());
    EXPECT_TRUE(Input::PointOn(Views().endTurnButton->node));
}

TEST_F(Hud, TheSideMenuRestsInOnePlaceHoweverFastItIsToggled) {
    StartQuietRun();
    UI::PlusButton& menu = *Views().uiManager->plusButton;
    const auto restingPlace = [&](int toggles) {
        for (int i = 0; i < toggles; ++i) Click(menu.button.node);
        StepFor(0.5f);
        return menu.verticalButtonListTransform.WorldPosition();
    };
    Select("sword");
    const Vec2 open = restingPlace(1);
    EXPECT_FALSE(Game().playerCardsController->SelectedCard());
    // Six clicks, an even number, leave the menu open again; slides cut short must not add up to
    // an offset.
    EXPECT_EQ(restingPlace(6), open);

    Select("sword");
    EXPECT_FALSE(menu.open);
}

TEST_F(Hud, AbilitiesUnfoldWithTheMenuAndTellWhenTheyAreSilenced) {
    StartQuietRun({.memories = {"deck_potion", "coin", "secret"}, .friends = {"thief"}});
    CurrentRun().SetSkillLevel(0, 2);
    Profile().sign = Content().FindSignByName("cat");
    GivenPower("armor");
    Game().playerController->SetSilenced(2);
    const auto& items = Views().abilitiesList->Items();
    // Three memories, a friend, the sign and the power make six; the skill level adds none.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_FALSE(Input::PointOn(items[0]->node));

    Click(Views().uiManager->plusButton->button.node);
    StepFor(0.6f);
    Hover(items[4]->node);
    EXPECT_THAT(Views().infoPanel->textLine1.text, testing::HasSubstr("dazzled"));
    Hover(items[1]->node);
    EXPECT_FALSE(Views().infoPanel->textLine2.text.empty());
    StepFor(0.3f);
    Shot("hud-menu");
}

TEST_F(Hud, TheTrickBadgeCountsTheCardsBeforeTheOneThatReturns) {
    StartQuietRun();
    UI::DeckRenderer& deck = *Views().deckRenderer;
    // The badge shows the counter less one, 5 giving 4, and is hidden at 1 and at -1; a hidden
    // badge reads as empty here.
    for (const auto& [counter, badge] : {std::pair(-1, ""), {1, ""}, {2, "1"}, {5, "4"}}) {
        CurrentRun().SetTrickCounter(counter);
        deck.UpdateTrickIndicator();
        EXPECT_EQ(deck.trickIndicator.ActiveSelf() ? deck.trickValueText.text : "", badge);
    }
}

TEST_F(Hud, TheClockRoundsUpAndReportsARunContinuedAtZero) {
    StartQuietRun({.runType = Core::RunType::Chronos});
    // 125.3 seconds round up to 126, which is 2:06.
    CurrentRun().remainingTime = 125.3f;
    Step();
    EXPECT_EQ(Views().chronosTimer->timeText.text, "02:06");
    Shot("hud-clock");

    // Zero is set directly, as in a run continued with no time left, and the turns must still
    // halt.
    CurrentRun().remainingTime = 0;
    Step(2);
    EXPECT_EQ(Views().chronosTimer->timeText.text, "00:00");
    EXPECT_TRUE(Game().turnController->IsHalted());
}

TEST_F(Hud, FlightsOfStolenCardsCleanUpAfterThemselves) {
    StartQuietRun();
    Game().playerCardsController->PlayStolenCardAnim({"axe", ""});
    UI::CardFlight::Create<UI::StolenCardAnim>().StartAnim("", 0, 0);
    // The wait for the failure mark proves that a flight got that far before the clean-up is
    // checked.
    ASSERT_TRUE(StepUntil([] { return Scene::FindActive("stealFailed") != nullptr; }));
    StepFor(0.5f);
    Shot("hud-stolen");
    StepFor(3);
    EXPECT_TRUE(Scene::FindAll<UI::CardFlight>(true).empty());
}

}  // namespace
}  // namespace Vessa::Testing
