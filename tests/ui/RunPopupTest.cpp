/*
 * Checks the popups that interrupt or end a run and what each answer does to the run, the profile
 * and the save. A test brings the run to the point where the popup appears, by dying, by running
 * out of cards or through the menu, and clicks an answer. Accepting Tolvar's help spends the
 * pebble and resumes play, while refusing it ends the game. Leaving keeps the run, whereas the end
 * of the demo drops it. While the offer of help is up, the board and the buttons beneath must not
 * react.
 */
#include "audio/AudioController.h"
#include "core/PlayerController.h"
#include "flow/LevelController.h"
#include "save/SaveManager.h"
#include "support/game/PopupTest.h"
#include "turn/TurnController.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/PlusButton.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/DemoEndPopupContent.h"
#include "ui/popups/HealthPopupContent.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/popups/QuitGamePopupContent.h"
#include "ui/popups/ResignPopupContent.h"
#include "ui/popups/TolvarHelpPopupContent.h"

namespace Vessa::Testing {
namespace {

using testing::HasSubstr;

class RunPopup : public PopupTest {
protected:
    UI::TolvarHelpPopupContent& DieWithAPebble() {
        StartQuietRun();
        Game().playerController->SetTolvarStoneCount(1);
        // Saved with the pebble but before the health drops to 1, so a restart of the floor brings
        // back a healthier run.
        Core::DataManagement::SaveManager::SaveGame(Game().LevelBeginSaveName());
        GivenBoard({{"skelet"}, {"wall"}});
        GivenHealth(1, 40);
        // With 1 health left, ending the turn is deadly, and the pebble turns the death into an
        // offer of help.
        EndTurn();
        return Shown<UI::TolvarHelpPopupContent>();
    }
};

TEST_F(RunPopup, HealthIsTold) {
    StartQuietRun();
    GivenHealth(12, 40);
    Click(Views().healthBar->node);
    auto& popup = Shown<UI::HealthPopupContent>();
    EXPECT_THAT(popup.text.text, HasSubstr("12 of 40"));
    Shot("popup-health");
    Click(popup.confirmButton.node);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(RunPopup, TolvarRestartsTheFloorForHisPebble) {
    auto& help = DieWithAPebble();
    Shot("popup-tolvar");
    EXPECT_FALSE(Input::PointOn(Frame().closeButtonButton.node));
    EXPECT_FALSE(Views().IsInteractionPermitted());
    EXPECT_FALSE(Input::PointOn(Views().uiManager->plusButton->node));
    EXPECT_FALSE(Input::PointOn(Views().endTurnButton->node));

    Click(help.buttons.accept.node);
    Settle();

    EXPECT_GT(CurrentRun().currentHealth, 1);
    EXPECT_TRUE(Views().IsInteractionPermitted());
    EXPECT_EQ(Profile().currentTolvarStoneCount, 0);
    // The save must have lost the pebble too, or loading it again would give the pebble back.
    Core::DataManagement::SaveManager::LoadGame(Game().LevelBeginSaveName());
    EXPECT_EQ(Profile().currentTolvarStoneCount, 0);
}

TEST_F(RunPopup, TolvarsHelpCanBeRefused) {
    Click(DieWithAPebble().buttons.decline.node);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(Game().turnController->GameOver());
}

TEST_F(RunPopup, TolvarRefillsAnEmptyDeck) {
    StartQuietRun();
    Game().playerController->SetTolvarStoneCount(1);
    GivenDeck({});
    GivenHand({"sword"});
    // Playing the last card with an empty deck leaves nothing to go on with.
    Play("sword", {1, 0});

    Click(Shown<UI::TolvarHelpPopupContent>().buttons.accept.node);
    auto& chest = Shown<UI::OpenChestPopupContent>();
    for (std::size_t i = 0; i < 3; ++i) Click(chest.Packs()[i]->node);
    Click(chest.confirmButton.node);
    Settle();

    // Three cards were picked from the chest, so the hand must hold at least as many.
    EXPECT_GE(HandNames().size(), 3u);
    EXPECT_EQ(Profile().currentTolvarStoneCount, 0);
    EXPECT_FALSE(Game().turnController->IsHalted());
    EXPECT_TRUE(Views().IsInteractionPermitted());
}

TEST_F(RunPopup, GivingUpEndsTheRunWhateverWouldSaveIt) {
    StartQuietRun({.memories = {"survive"}});
    ClickMenu("Menu_resign");
    Click(Shown<UI::ResignPopupContent>().buttons.decline.node);
    EXPECT_FALSE(Game().turnController->GameOver());

    ClickMenu("Menu_resign");
    auto& popup = Shown<UI::ResignPopupContent>();
    Shot("popup-resign");
    Click(popup.buttons.accept.node);
    // The memory survive must not prevent this end, which may take some steps to arrive.
    EXPECT_TRUE(StepUntil([] { return Game().turnController->GameOver(); }));
}

TEST_F(RunPopup, GivingUpTooLateLeavesHerHealthToTheRescue) {
    StartQuietRun();
    Game().playerController->SetTolvarStoneCount(1);
    GivenDeck({});
    GivenHand({});
    ClickMenu("Menu_resign");
    auto& popup = Shown<UI::ResignPopupContent>();
    // The turn ends while the popup is open. With neither deck nor hand the run halts before the
    // answer is given, so giving up then costs no health.
    Game().turnController->EndTurnButtonClicked();
    ASSERT_TRUE(StepUntil([] { return Game().turnController->IsHalted(); }));

    Click(popup.buttons.accept.node);
    Shown<UI::TolvarHelpPopupContent>();
    EXPECT_EQ(HealthLost(), 0);
}

TEST_F(RunPopup, LeavingKeepsTheRunAndClosesThePopup) {
    StartQuietRun();
    ClickMenu("Menu_quit");
    auto& popup = Shown<UI::QuitGamePopupContent>();
    Shot("popup-quit");
    Click(popup.buttons.accept.node);
    StepFor(1);

    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(Views().gameUI->ActiveSelf());
    EXPECT_TRUE(Game().run);
}

TEST_F(RunPopup, LeavingInTheMonstersTurnEndsItAndItsSounds) {
    StartQuietRun();
    GivenBoard({{"fire", "skelet"}, {"skelet"}, {"wall"}});
    Audio::AudioController& audio = *Game().audioController;
    ASSERT_TRUE(audio.IsSFXLooping("fire_ambience_loop"));
    const int health = CurrentRun().currentHealth;
    const int turns = CurrentRun().wholeRunTurnNumber;

    Click(Views().endTurnButton->node);
    Step(2);
    Frame().FindContent<UI::QuitGamePopupContent>()->Open();
    Click(Shown<UI::QuitGamePopupContent>().buttons.accept.node);
    // Long enough for the monsters' turn to have played on; unchanged health and turn number show
    // that leaving cut it short.
    StepFor(5);

    EXPECT_FALSE(audio.IsSFXLooping("fire_ambience_loop"));
    EXPECT_EQ(CurrentRun().currentHealth, health);
    EXPECT_EQ(CurrentRun().wholeRunTurnNumber, turns);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(RunPopup, TheEndOfTheDemoCountsTheRunAndDropsIt) {
    StartQuietRun();
    const int played = Profile().statistics.playedRuns;
    Frame().demoEndPopupContent->Open();
    auto& popup = Shown<UI::DemoEndPopupContent>();
    Shot("popup-demo-end");
    Click(popup.confirmButton.node);
    StepFor(1);

    // Unlike leaving through the quit popup, this end discards the run and counts it as played.
    EXPECT_FALSE(Game().run);
    EXPECT_EQ(Profile().statistics.playedRuns, played + 1);
}

TEST_F(RunPopup, OnlyStallingFloorsCanBeSkippedFromTheMenu) {
    StartQuietRun();
    UI::PlusButton& menu = *Views().uiManager->plusButton;
    // Opens the menu anew for each answer, so the entry follows the floor as it is now; ActiveSelf
    // reads the entry's own flag, which can be read with the menu closed.
    const auto offered = [&] {
        menu.SetOpen(true);
        menu.SetOpen(false);
        return menu.node.Require("Menu_skipFloor").ActiveSelf();
    };
    EXPECT_FALSE(offered());
    EditFloor().mainMonsterList.push_back({.monsters = {Content().FindMonsterByName("pandoraClose")}});
    EXPECT_TRUE(offered());

    GivenFloor("10C");
    ClickMenu("Menu_skipFloor");
    EXPECT_TRUE(Game().levelController->adPopup->ActiveInHierarchy());
}

}  // namespace
}  // namespace Vessa::Testing
