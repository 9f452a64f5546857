/*
 * Tests the order of events within and between turns: saves, popups, revivals, reloads, rerolls
 * and animations that overlap with play. Start comes first, then Given or its relatives lay out
 * the position. Play, EndTurn and Settle carry the game to a resting point, while Select,
 * ClickCell, Step and StepUntil let a test act in the middle of a turn. Many results are read from
 * sums: the turn number shows that a turn ended exactly once, and the health lost shows how many
 * blows fell.
 */
#include <future>

#include <SaveData.pb.h>

#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "core/rules/MonsterUtil.h"
#include "engine/system/WriteQueue.h"
#include "flow/RunLifecycle.h"
#include "flow/TutorialController.h"
#include "foundation/Collections.h"
#include "foundation/PreferenceKeys.h"
#include "platform/AdRevivePanel.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/hand/HandRenderer.h"
#include "render/monsters/MonsterRenderer.h"
#include "save/SaveManager.h"
#include "support/game/RulesTest.h"
#include "turn/TurnController.h"
#include "ui/cards/CardRenderer.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/RerollButton.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/popups/TolvarHelpPopupContent.h"

namespace Vessa::Testing {
namespace {

using Core::RunType;
namespace SaveManager = Core::DataManagement::SaveManager;

class TurnFlow : public RulesTest {
protected:
    static Core::TurnController& Turns() { return *Game().turnController; }
    static int TurnsPlayed() { return CurrentRun().wholeRunTurnNumber; }
    static bool ReviveOffered() { return Views().adRevivePanel->node.ActiveInHierarchy(); }
    // Marks the revival as used, so that a death in the test is final.
    static void SpendRevive() { Preferences::SetInt(KEY_REVIVED, 1); }

    static bool CharonIsThere() { return !Game().level->FindMonsters("charon").empty(); }

    // Returns as soon as the panel is gone, with the interrupted turn still running. Revive also
    // waits for that turn to finish.
    void AcceptRevive() {
        ASSERT_TRUE(ReviveOffered());
        Click(Views().adRevivePanel->reviveButton->node);
        ASSERT_TRUE(StepUntil([] { return !ReviveOffered(); }));
    }

    void Revive() {
        AcceptRevive();
        Settle();
    }

    // Loads over the running game, so whatever was not saved before is lost.
    void QuitAndContinue() {
        Core::GameUtil::LoadGame("0");
        Settle();
    }

    /// The run has ended, once, and stays so.
    void ExpectLost() {
        // Steps for a fixed time, because a lost run does not open input again.
        StepFor(10);
        EXPECT_TRUE(Turns().GameOver());
        EXPECT_FALSE(Views().IsInteractionPermitted());
        // A run that ended a second time would push this count past 2.
        EXPECT_EQ(Profile().statistics.playedRuns, 2);
    }
};

TEST_F(TurnFlow, ATheftMeetsTheMirrorBeforeTheThiefFallsEvenInOneLongFrame) {
    Start();
    Given("thiefMaster | skelet", {"mirror", "stone"});
    // Gives the skelet a card that nobody else has here. Owning one sword at the end proves that
    // the mirrored theft took place, although the skelet itself has fallen.
    Column(1).front()->steal = "sword";
    Select("mirror");
    ClickCell(PLAYER_CELL);
    // Steps of a whole second make events that are normally frames apart fall into one.
    for (int second = 0; second < 10; ++second) runtime->Step(1);

    EXPECT_EQ(Board(), "thiefMaster |");
    EXPECT_EQ(Owned("sword"), 1);
}

TEST_F(TurnFlow, HerTurnBeginsOnceItsSaveIsOnTheDiskAndTheFramesGoOnMeanwhile) {
    Start();
    Given("ox | |", {"stone", "stone"});
    const int turn = TurnsPlayed();
    std::promise<void> diskFree;
    // Holds up the write queue like a slow disk until the promise is kept. A shared_future can be
    // copied along with the lambda, which a plain future cannot.
    WriteQueue::Post([busy = diskFree.get_future().share()] {
        busy.wait();
        return true;
    });
    Turns().EndTurnButtonClicked();
    // Past the test's own stepping, which would wait for the disk.
    for (int frame = 0; frame < 300; ++frame) runtime->Step(FRAME);
    // The turn is already counted while control is still withheld. Only EXPECTs stand before
    // set_value, so a failed one does not leave the queue blocked.
    EXPECT_EQ(TurnsPlayed(), turn + 1);
    EXPECT_FALSE(Turns().IsPlayerTurn());
    EXPECT_FALSE(Views().IsInteractionPermitted());

    diskFree.set_value();
    Settle();
    EXPECT_TRUE(Turns().IsPlayerTurn());
    // Read from the file itself: the save that her turn waited for carries the new turn number.
    EXPECT_EQ(SaveManager::ReadSaveData("0")->run().wholerunturnnumber(), turn + 1);
}

TEST_F(TurnFlow, OnTolvarsFloorASummonedAmphoraDriftsIntoHimAndIsGone) {
    Start();
    GivenFloor("21");
    Given("tear tolvar | tear tolvar2", {"amphora", "stone"});
    // He spans both lanes with one view; the turn that follows brings tears of his own.
    const auto viewsBeyondMonsters = [] {
        const auto views = Views().node.GetAllInChildren<Renderer::MonsterRendererContainer>().size();
        std::size_t monsters = 0;
        for (const Core::Level::Column& column : Game().level->columns) monsters += column.size();
        // Subtracts as signed numbers, since Tolvar's shared view can leave fewer views than
        // monsters. The tears that arrive raise both counts alike, so a view left by the amphora
        // would show as a difference.
        return static_cast<int>(views) - static_cast<int>(monsters);
    };
    const int before = viewsBeyondMonsters();
    Play("amphora", {0, 0});
    EXPECT_THAT(Board(), testing::Not(testing::HasSubstr("amphora")));
    EXPECT_EQ(viewsBeyondMonsters(), before);
}

TEST_F(TurnFlow, ARunIsLostWithoutCards) {
    Start();
    Given("ox |");
    // With the deck empty, the one stone in her hand is the last card she has.
    GivenDeck({});
    Play("stone", {0, 0});
    ExpectLost();
}

TEST_F(TurnFlow, ARunIsLostToSadnessWhichTolvarCannotHelp) {
    Start();
    // With a stone at hand, the loss cannot be put down to the lack of one.
    Profile().currentTolvarStoneCount = 1;
    Given("ox |");
    GivenDeck({"poison", "poison"});
    Play("stone", {0, 0});
    EXPECT_EQ(HandNames(), Names(2, "poison"));
    ExpectLost();
}

TEST_F(TurnFlow, AChestInFrontKeepsHerGoingWithoutCards) {
    Start();
    Given("ox | chest");
    GivenDeck({});
    Play("stone", {0, 0});
    Take(1);
    PickFromChest();
    EXPECT_TRUE(Turns().IsPlayerTurn());
    // The stone ended one turn; taking the chest and picking from it adds none.
    EXPECT_EQ(TurnsPlayed(), 1);
}

TEST_F(TurnFlow, AChestCardPlayedLastIsPickedFromBeforeTheTurnGoesOn) {
    Start();
    // All three cards open a chest. The run goes on from one to the next, so turns are counted
    // from the start of each round.
    for (const char* card : {"chest", "anvil", "anvilMagic"}) {
        SCOPED_TRACE(card);
        const int turns = TurnsPlayed();
        Given("ox |", {card});
        GivenDeck({});
        Play(card);
        // Ten seconds change nothing: the chest must still be open for the pick.
        StepFor(10);
        PickFromChest();
        EXPECT_TRUE(Turns().IsPlayerTurn());
        EXPECT_EQ(TurnsPlayed(), turns + 1);
    }
}

TEST_F(TurnFlow, DeathStopsTheTurnUntilSheIsRevivedAndOnlyOnce) {
    Start();
    Given("skeletA |", {"poison", "stone"});
    // The poison costs 2 and brings her to 0 before skeletA has acted.
    GivenHealth(2, 8);
    Play("poison");
    StepFor(10);
    EXPECT_EQ(TurnsPlayed(), 0);
    EXPECT_FALSE(Views().IsInteractionPermitted());

    Revive();
    EXPECT_EQ(CurrentRun().maxHealth, 10);
    // She comes back with 10, and the blow that was held up takes 5. The next one takes the other
    // 5.
    EXPECT_EQ(CurrentRun().currentHealth, 5) << "the monsters take their turn after all";
    EndTurn();
    EXPECT_FALSE(ReviveOffered());
    ExpectLost();
    // The turn in which she dies for good is not counted.
    EXPECT_EQ(TurnsPlayed(), 1);
}

TEST_F(TurnFlow, ARevivalAfterATrapGivesHerMoveBack) {
    Start();
    Given("amphora trap ox |");
    // The trap takes 4, more than she has.
    GivenHealth(1, FULL_HEALTH);
    Take(0);
    Revive();
    EXPECT_TRUE(Turns().IsPlayerTurn());
    EXPECT_EQ(TurnsPlayed(), 0);
    EXPECT_EQ(Board(), "ox |");
}

TEST_F(TurnFlow, TimeRunsOutInTheMiddleOfTheMonstersTurn) {
    Start({.runType = RunType::Chronos});
    Given("skelet | skelet | skelet");
    // Runs out between the blows of the three skelets: 2 lost means that one has struck, and 6
    // after the revival that the other two followed.
    CurrentRun().remainingTime = 1;
    EndTurn();
    StepFor(10);
    EXPECT_EQ(HealthLost(), 2);

    Revive();
    EXPECT_EQ(HealthLost(), 6);
    EXPECT_GT(CurrentRun().remainingTime, 50);
    // The one revival is spent, so running out again loses the run.
    CurrentRun().remainingTime = 0.5f;
    ExpectLost();
}

TEST_F(TurnFlow, ARevivalForTimeIsSavedOnlyOnceTheMoveIsPlayedOut) {
    Start({.runType = RunType::Chronos});
    for (const bool quitsAtOnce : {true, false}) {
        // Gives the revival back for the second round.
        Preferences::SetInt(KEY_REVIVED, 0);
        Given("ox | |", {"arrow", "stone"});
        // Sets the point to which quitting at once must return.
        Game().SaveCurrentProfile();
        Select("arrow");
        ClickCell({0, 0});
        // Time runs out while the arrow's move is still being played.
        CurrentRun().remainingTime = 0;
        StepFor(1);
        // Does not wait for the move to finish, which is the moment that the first round quits in.
        AcceptRevive();
        if (!quitsAtOnce) Settle();

        QuitAndContinue();
        EXPECT_EQ(Board(), quitsAtOnce ? "ox | |" : "ox/8 | |");
        // Quitting at once brings back the time of the earlier save, 100 or more. After the move
        // is played out, the save holds the shorter time granted by the revival.
        EXPECT_EQ(CurrentRun().remainingTime < 100, !quitsAtOnce);
    }
}

TEST_F(TurnFlow, ALevelUpWaitsWhileTimeHasRunOut) {
    Start({.runType = RunType::Chronos});
    Given("coin_3 |");
    // The three coins lift 19 to 22, which is enough for a level-up.
    CurrentRun().coins = 19;
    ClickCell({0, 0});
    CurrentRun().remainingTime = 0;
    StepFor(3);
    EXPECT_FALSE(PopupOpen());

    Revive();
    PickFromChest();
    EXPECT_EQ(Owned("mirror"), 1);
    EXPECT_TRUE(Turns().IsPlayerTurn());
}

TEST_F(TurnFlow, TheMemoryCarriesHerThroughOneDeadlyTurn) {
    Start({.memories = {"survive"}});
    // Leaves the memory as the only thing that can save her.
    SpendRevive();
    Given("skeletA |");
    // Each blow of skeletA costs 5, so both turns are deadly at 3 health.
    GivenHealth(3, FULL_HEALTH);
    EndTurn();
    EXPECT_TRUE(Turns().IsPlayerTurn());
    EndTurn();
    ExpectLost();
}

TEST_F(TurnFlow, OverlappingUpkeepsSpringATrapOnceAndEndTheTurnOnce) {
    Start();
    // With an empty hand, taking the amphora ends the turn; the trap behind it springs as it moves
    // up.
    Given("amphora trap ox |", {});
    ClickCell({0, 0});
    for (int i = 0; i < 3; ++i) {
        // Starts another upkeep on top of the one that the click began. Two springings would cost
        // 8 instead of 4.
        Turns().ManageBoardAfterPickup();
        Step(2);
    }
    Settle();
    EXPECT_EQ(Board(), "ox |");
    EXPECT_EQ(HealthLost(), 4);
    EXPECT_EQ(TurnsPlayed(), 1);
}

TEST_F(TurnFlow, ALevelUpWithTheLastCardEndsTheTurnOnce) {
    Start();
    Given("dummy | skelet", {"sickle"});
    // One coin short of the level-up, which the sickle's kill then brings.
    CurrentRun().coins = 19;
    Play("sickle", {0, 0});
    ASSERT_TRUE(PopupOpen());
    // Closed without a pick, so that her hand is still empty.
    Views().popupRenderer->Close();
    Settle();
    EXPECT_EQ(TurnsPlayed(), 1);
    // A second end of turn would let the skelet strike again and make this 4.
    EXPECT_EQ(HealthLost(), 2);
}

TEST_F(TurnFlow, NoCardCanBePlayedDuringAReroll) {
    Start();
    Given("ox |", {"arrow", "axe"});
    Game().playerController->SetRerolls(1);
    Select("arrow");
    // Starts the reroll and returns while it is under way, so the click below falls into the
    // middle of it with the arrow still selected.
    Game().StartOnFloor(Game().playerCardsController->RerollIfAllowed());
    ClickCell({0, 0});
    Settle();
    EXPECT_EQ(Board(), "ox |");
    EXPECT_EQ(Owned("arrow"), 1);
    EXPECT_EQ(HandNames().size(), 5u);
}

// With one card and an empty deck the deal of the new hand is shorter than the old card's way to the deck.
TEST_F(TurnFlow, ARerollShowsOnlyTheNewHandOnceSheMayActAgain) {
    Start();
    const auto expectHandShown = [](int click) {
        const std::vector<Core::CardPtr>& hand = CurrentRun().CurrentHand();
        const auto& views = Views().handRenderer->CardRenderers();
        // Equal numbers are not enough, since the old card's view might stand in for a new one;
        // the loop therefore looks each card up in the hand.
        EXPECT_EQ(views.size(), hand.size()) << "click " << click;
        for (const UI::CardRenderer* view : views)
            EXPECT_TRUE(Utility::Contains(hand, view->card))
                << view->card->name << " is not held; click " << click;
    };
    for (const bool rerollLife : {false, true}) {
        SCOPED_TRACE(rerollLife ? "with rerollLife" : "without a power");
        if (rerollLife) GivenPower("rerollLife");
        Given("ox |", {"axe"});
        GivenDeck({});
        // Leaves room for three heals of 10, from 10 to exactly 40, so the maximum does not cut
        // the sum short.
        GivenHealth(10, FULL_HEALTH);
        constexpr int REROLLS = 3;
        Game().playerController->SetRerolls(REROLLS);
        StepFor(0.4f);
        // Each reroll takes two clicks: one that asks and one that confirms.
        for (int click = 0; click < 2 * REROLLS; ++click) {
            Click(Views().rerollButton->button.node);
            // In the short frames of a fast display, where the deal of one card ends soonest.
            for (int frame = 0; !WaitsForPlayer(); ++frame) {
                // Bounds the wait, so that a reroll that never returns control fails here instead
                // of hanging.
                ASSERT_LT(frame, 1000) << "click " << click;
                runtime->Step(FRAME / 4);
            }
            expectHandShown(click);
        }
        EXPECT_EQ(HandNames(), Names{"axe"});
        EXPECT_EQ(DeckNames(), Names{});
        EXPECT_EQ(HealthLost(), rerollLife ? -REROLLS * 10 : 0);
        EXPECT_EQ(CurrentRun().Rerolls(), 0);
    }
}

// A continued hand is dealt anew while she may already end her turn, and the monsters' turn then changes
// cards that are still on their way.
TEST_F(TurnFlow, WetCardsStillOnTheirWayIntoAContinuedHandArriveAsPoison) {
    Start();
    Given("skelet | |", Names(5, "sword"));
    // A wet card turns to poison in the monsters' turn.
    for (const Core::CardPtr& card : CurrentRun().hand) card->wet = true;
    Game().SaveCurrentProfile();
    Core::GameUtil::LoadGame("0");
    // Taken after the load and kept by reference, so later sizes are those of the live hand.
    const auto& views = Views().handRenderer->CardRenderers();
    ASSERT_TRUE(StepUntil([&] { return Views().IsInteractionPermitted() && !views.empty(); }));
    // Secures the premise: she may already act while part of the hand is still to be dealt.
    ASSERT_LT(views.size(), 5u);

    EndTurn();

    EXPECT_EQ(HandNames(), Names(5, "poison"));
    ASSERT_EQ(views.size(), 5u);
    for (const UI::CardRenderer* view : views) EXPECT_EQ(view->card->name, "poison");
}

TEST_F(TurnFlow, InputStaysClosedWhileTheStatueOfAnEyeJustMirroredBreaks) {
    Start();
    // Breaking a statue and taking a coin both bring the oneeye to the front, where the mirror
    // turns its gaze back on it.
    for (const std::string taken : {"dummy#", "coin_1"}) {
        SCOPED_TRACE(taken);
        Given(taken + " oneeye ox |");
        CurrentRun().mirror = 2;
        // Held by pointer, so its state can be read wherever it moves.
        const Core::MonsterPtr eye = Column(0)[1];
        ClickCell({0, 0});
        ASSERT_TRUE(StepUntil([&] { return eye->petrified && Views().IsInteractionPermitted(); }));

        // In the very first frame that takes a click.
        ClickCell({0, 0});
        // Stops at the first frame that takes input again; by then the statue must be gone and the
        // ox in front.
        ASSERT_TRUE(StepUntil([] { return Views().IsInteractionPermitted(); }));
        EXPECT_EQ(Board(), "ox |");
        Settle();
    }
}

TEST_F(TurnFlow, InputStaysClosedOnceAnEyeThatStepsUpHasPetrifiedHer) {
    Start();
    Given("coin_1 oneeye |");
    ClickCell({0, 0});
    // Waits for the petrification first, as input may not have closed yet right after the click.
    ASSERT_TRUE(StepUntil([] { return Turns().IsVessaPetrified(); }));
    ASSERT_TRUE(StepUntil([] { return Views().IsInteractionPermitted(); }));
    EXPECT_FALSE(Turns().IsVessaPetrified());
}

TEST_F(TurnFlow, ALoadedRunIsNotPetrified) {
    Start();
    // Completes a turn before the oneeye is placed, so that there is an earlier state to return
    // to.
    EndTurn();
    Given("oneeye |");
    // Clicks the button rather than calling EndTurn, which would run past the moment when she is
    // stone.
    Click(Views().endTurnButton->node);
    ASSERT_TRUE(StepUntil([] { return Turns().IsVessaPetrified(); }));
    QuitAndContinue();
    EXPECT_FALSE(Turns().IsVessaPetrified());
    EXPECT_TRUE(Turns().IsPlayerTurn());
}

TEST_F(TurnFlow, AContinuedRunPlaysOnWhenABlowWakesAStoneCurseThatThenStepsUp) {
    Start();
    Given("skelet curse# | |", {"fireball", "stone"});
    // Saves and loads first, so the stone curse comes from the save and not from SetPetrified.
    Game().SaveCurrentProfile();
    QuitAndContinue();
    const int turn = TurnsPlayed();

    Play("fireball", {0, 0});

    // The count shows that the turn came to its end instead of waiting on the curse.
    EXPECT_EQ(TurnsPlayed(), turn + 1);
    EXPECT_EQ(Board(), "curse# | |");
}

// The monsters' turn waits on a jumper until it has played through what it does next, though that loops.
TEST_F(TurnFlow, AContinuedRunShowsStoneInThePoseThatItTook) {
    Start();
    Given("cyclop curse | |");
    const Core::MonsterPtr cyclop = Column(0)[0];
    const Core::MonsterPtr curse = Column(0)[1];
    for (const Core::MonsterPtr& risen : {cyclop, curse}) Core::MonsterUtil::SetSpecificState(risen, 1);
    // Gives the animations time to reach the raised pose before stone stops them.
    StepFor(1);
    for (const Core::MonsterPtr& stone : {cyclop, curse}) Core::MonsterUtil::SetPetrified(stone, true);
    Game().SaveCurrentProfile();
    QuitAndContinue();

    for (const auto& [row, pose] : {std::pair{0, "Risen"}, {1, "VisibleIdle"}}) {
        Animator& animator = *Core::MonsterUtil::GetAnimator(Column(0)[row]);
        // A petrified monster's animator is off and cannot move on into the pose, so loading has
        // to set it.
        EXPECT_FALSE(animator.IsActive());
        EXPECT_EQ(animator.StateName(), pose);
    }
}

TEST_F(TurnFlow, AJumpHoldsTheTurnUntilTheJumperHasStoodThroughOneLoop) {
    Start();
    Given("skelet wall bull | |");
    const Core::MonsterPtr bull = Column(0)[2];
    // Makes the bull jump in the coming turn.
    bull->jumpCounter = 1;
    Animator& animator = *Core::MonsterUtil::GetAnimator(bull);
    const int turn = TurnsPlayed();

    Click(Views().endTurnButton->node);
    // Stops in the frame in which the turn is counted, before the animation can run much further.
    ASSERT_TRUE(StepUntil([&] { return TurnsPlayed() > turn; }));

    EXPECT_EQ(animator.StateName(), "Idle");
    // 1 is one full pass through the loop.
    EXPECT_GE(animator.NormalizedTime(), 1);
    Settle();
}

TEST_F(TurnFlow, AJumperThatIsHiddenOrGoneHoldsNoWait) {
    Start();
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone" : "hidden");
        Given("skelet wall bull | |");
        const Core::MonsterPtr bull = Column(0)[2];
        bull->jumpCounter = 1;
        // The view and its animator are fetched beforehand and not touched after the view is
        // destroyed.
        Node& view = Core::MonsterUtil::GetRenderer(bull)->node;
        Animator& animator = *Core::MonsterUtil::GetAnimator(bull);
        Click(Views().endTurnButton->node);
        ASSERT_TRUE(StepUntil([&] { return animator.IsInState("Jump"); }));

        // Takes the view away in mid-jump; a turn that waited for its animation regardless would
        // never come back to her.
        gone ? view.Destroy() : view.SetActive(false);
        Settle();
        EXPECT_TRUE(Turns().IsPlayerTurn());
    }
}

TEST_F(TurnFlow, ALadderSkipsTheFloor) {
    Start();
    Given("skelet |", {"ladder"});
    Play("ladder");
    EXPECT_EQ(FloorName(), "2");
    // The skelet would have cost 2, so no monsters' turn has taken place.
    EXPECT_EQ(HealthLost(), 0);
}

TEST_F(TurnFlow, OnASpiritTrackHitsAndResigningCostALifeAndTimeWaits) {
    Start({.runType = RunType::Chronos});
    Given("stairsPortal |");
    Take(0);
    Game().tutorialController->CloseTutorial();
    Settle();
    // Without time left an ordinary floor would end the run; here nothing comes of it until she
    // leaves.
    CurrentRun().remainingTime = 0;

    Game().playerController->ChangeHealth(5);
    Turns().CheckHealthGameOver();
    EXPECT_EQ(CurrentRun().portalHealth, 3);
    Play("stone", {0, 1});
    // A hit costs one of the three lives, and resigning below costs the next.
    EXPECT_EQ(CurrentRun().portalHealth, 2);
    EXPECT_EQ(Game().level->FindAllDemons().size(), 2u);
    Turns().CheckHealthGameOver(Core::RESIGN);
    Settle();
    EXPECT_EQ(CurrentRun().portalHealth, 1);
    EXPECT_FALSE(ReviveOffered());

    // Takes the last life and puts her on floor 2, where the spent time counts again and the
    // revival is offered.
    Play("stone", {0, 1});
    EXPECT_EQ(FloorName(), "2");
    EXPECT_TRUE(ReviveOffered());
}

TEST_F(TurnFlow, TheStairsComeOutFromBehindAForbiddenChest) {
    Start();
    GivenFloor("1P");
    Given("chest | chest stairs");
    Take(0);
    PickFromChest();
    StepFor(3);
    // The chest in the other column went with the one she took, and the stairs behind it moved up.
    EXPECT_EQ(Board(), "| stairs");
}

TEST_F(TurnFlow, CharonComesBackFromUnderTolvarAndIsNeverSavedAway) {
    Start({.runType = RunType::Descent});
    GivenFloor("24");
    // Pays for Tolvar's help; the count of 0 at the end shows that it was spent.
    Game().playerController->SetTolvarStoneCount(1);
    Given("wall charon | ox");
    Column(0)[1]->specificState = 2;
    // The stone is her last card, so playing it brings Tolvar, who takes Charon's place on the
    // board.
    GivenDeck({});
    Play("stone", {1, 0});
    ASSERT_FALSE(CharonIsThere());
    StepFor(1);
    Click(Views().popupRenderer->tolvarHelpPopupContent->buttons.accept.node);
    Settle();
    PickFromChest();
    EXPECT_TRUE(CharonIsThere());

    QuitAndContinue();
    EXPECT_TRUE(CharonIsThere());
    EXPECT_THAT(HandNames(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Profile().currentTolvarStoneCount, 0);
}

struct CharonDeath {
    const char* name;
    const char* board;
    /// Without a move he is clicked.
    std::optional<Move> move;

    friend void PrintTo(const CharonDeath& death, std::ostream* out) { *out << death.name; }
};

class Charon : public TurnFlow, public testing::WithParamInterface<CharonDeath> {
protected:
    void KillHimAtStage(int stage) {
        const auto& [name, board, move] = GetParam();
        // The extra stone keeps her hand from running empty, which would bring in other rules.
        Given(board, {move ? move->card : "stone", "stone"});
        // Throws if the board text has no charon, so a wrong row fails at once.
        Game().level->FindMonsters("charon").at(0)->specificState = stage;
        if (move) {
            Act(move->card, move->cell);
        } else {
            Take(0);
        }
    }
};

TEST_P(Charon, ComesBackOneStageLowerAndAtLastLeavesTheExit) {
    Start({.runType = RunType::Descent});
    GivenFloor("24");
    KillHimAtStage(3);
    // Falling at stage 3 brings him back at 2, without stairs.
    EXPECT_EQ(Game().level->FindMonsters("charon").at(0)->specificState, 2);
    EXPECT_THAT(Game().level->FindMonsters("stairs"), testing::IsEmpty());

    const int turns = TurnsPlayed();
    EndTurn();
    EXPECT_EQ(TurnsPlayed(), turns + 1) << "passing is no way to stop his new crew";

    // Lays out a new board with him at his last stage, after which the exit appears in place of a
    // crew.
    KillHimAtStage(1);
    EXPECT_THAT(Game().level->FindAllDemons(), testing::IsEmpty());
    EXPECT_THAT(ColumnNames(0), testing::Contains("stairs"));
    EXPECT_TRUE(Turns().IsPlayerTurn());
}

// The test runs once for each way to kill him. The last entry has no move, so KillHimAtStage takes
// the statue with a click.
INSTANTIATE_TEST_SUITE_P(
    Deaths, Charon,
    testing::Values(CharonDeath{"ByACard", "charon | ox", Move{"arrow", {0, 0}}},
                    CharonDeath{"ByTheMirror", "charon | ox", Move{"mirror"}},
                    CharonDeath{"ByAWhippedTrap", "charon trap | ox", Move{"whip", {0, 1}}},
                    CharonDeath{"ByABombInTheMonstersTurn", "wall charon | bomber bomber", Move{"mirror"}},
                    CharonDeath{"StruckAsAStatue", "charon# | ox", Move{"arrow", {0, 0}}},
                    CharonDeath{"ClickedAsAStatue", "charon# | ox", std::nullopt}),
    testing::PrintToStringParamName());

TEST_F(TurnFlow, TolvarWeepsTearsThatTurnIntoSomethingElse) {
    Start();
    GivenFloor("21");
    GivenHand({"axe", "eye", "ladder", "skelet", "stone"});
    CurrentRun().tearCount = 4;
    Play("axe", {0, 0});
    EXPECT_EQ(ColumnNames(0), (Names{"chest", "tear", "tolvar"}));
    // Either of two monsters may come, so the one found is written into the later board text.
    const std::string foe = ColumnNames(1).at(0);
    EXPECT_THAT(foe, testing::AnyOf("skelet", "archer"));

    Play("eye", {1, 0});
    Play("skelet", {0, 1});
    Play("ladder");
    EXPECT_EQ(Board(), "chest tear tolvar | " + foe + " tear tolvar2");

    Play("stone", {1, 0});
    Take(0);
    EXPECT_THAT(ColumnNames(1), testing::ElementsAre("tear", "tear", "tolvar2"));
    PickFromChest();
    // "_" is an empty cell: with the chest taken the tear has moved up, but Tolvar keeps his row.
    EXPECT_EQ(Board(), "tear _ tolvar | tear tear tolvar2");
}

TEST_F(TurnFlow, TheThirdPotionWinsWhateverHappensNext) {
    Start({.runType = RunType::Chronos});
    GivenFloor("21");
    Given("skeletA tear tolvar | tear tear tolvar2", Names(3, "potion"));
    Play("potion", {0, 2});
    Play("potion", {1, 2});
    // One blow of skeletA would now kill her.
    GivenHealth(1, FULL_HEALTH);
    Select("potion");
    ClickCell({0, 2});
    // Lets the potion's move begin before time runs out, so that both endings compete.
    Step();
    CurrentRun().remainingTime = 0;
    Settle();

    // The winning move ends no further turn, so the count stays at the first two potions.
    EXPECT_EQ(TurnsPlayed(), 2);
    EXPECT_EQ(CurrentRun().currentHealth, 1);
    EXPECT_EQ(Profile().statistics.wonRuns, 1);
    EXPECT_FALSE(ReviveOffered());
}

}  // namespace
}  // namespace Vessa::Testing
