/*
 * Clicks the objects lying on the board and checks what each one pays, what is left in its lane
 * and whether the turn passes. A test lays out lanes with the front cell first, notes the counters
 * of the run or the profile, clicks, and compares. Gains are mostly measured against the noted
 * values, so they hold whatever a run starts with.
 */
#include "core/PlayerController.h"
#include "localization/LocalizationManager.h"
#include "render/BoardTest.h"
#include "turn/TurnController.h"
#include "ui/controls/InfoPanel.h"

namespace Vessa::Testing {
namespace {

class Pickups : public BoardTest {
protected:
    /// Two clicks in one frame, before any upkeep or animation can move on.
    void DoubleClick(int column) {
        // The point is worked out once, so the second click lands on the same spot of the screen
        // even if the first has already changed what lies there.
        const Vec2 point = Input::PointOn(Cell({column, 0}).node).value();
        Input::Click(point);
        Input::Click(point);
        Step(2);
        Settle();
    }
};

TEST_F(Pickups, ACrystalGivesOneCoinForEachClickAndNoMore) {
    GivenBoard({{"coin_3", "wall"}, {"wall"}});
    const int coins = CurrentRun().coins;

    // The crystal starts with a life of 3 and a click takes one, so two clicks leave 1. The second
    // pair has a click to spare, which must pay nothing: 3 coins, not 4.
    DoubleClick(0);
    EXPECT_EQ(At({0, 0})->life, 1);
    DoubleClick(0);

    EXPECT_EQ(CurrentRun().coins, coins + 3);
    EXPECT_EQ(ColumnNames(0), Names{"wall"});
}

TEST_F(Pickups, EachObjectIsTakenOnce) {
    GivenBoard({{"potion", "wall"}, {"jar", "wall"}, {"curseJar", "wall"}, {"retry", "wall"}});
    // Health is far below its maximum so that a second potion would show: one lifts 5 to 15, two
    // would reach 25 and still fit under 50. The empty deck makes its size count only the cards
    // gained.
    GivenHealth(5, 50);
    GivenDeck({});
    At({2, 0})->value = 2;
    const int xp = CurrentRun().xp;
    const int stones = Profile().currentTolvarStoneCount;

    for (int column = 0; column < 4; ++column) {
        DoubleClick(column);
        EXPECT_EQ(ColumnNames(column), Names{"wall"}) << column;
    }

    EXPECT_EQ(CurrentRun().currentHealth, 15);
    EXPECT_EQ(DeckNames().size(), 2u);
    EXPECT_EQ(CurrentRun().xp, xp + 2);
    EXPECT_EQ(Profile().currentTolvarStoneCount, stones + 1);
}

TEST_F(Pickups, AnAmphoraHoldsWhatTheMemoriesPutInItAndACoinComesFirst) {
    const struct {
        Names memories;
        int coins, xp;
    } cases[] = {
        {{}, 0, 0}, {{"soul_from_amphora"}, 0, 1}, {{"soul_from_amphora", "coin_from_amphora"}, 1, 0}};
    for (const auto& [memories, coins, xp] : cases) {
        Profile().SetActiveMemories(memories);
        CurrentRun().coins = CurrentRun().xp = 0;
        GivenBoard({{"amphora"}, {"wall"}});
        Take(0);
        EXPECT_EQ(CurrentRun().coins, coins);
        EXPECT_EQ(CurrentRun().xp, xp);
    }
}

TEST_F(Pickups, NothingIsTakenFromBehindOrWithACardInHand) {
    GivenBoard({{"coin_3", "coin_3"}, {"wall"}});
    GivenHand({"potion"});

    ClickCell({0, 1});
    // Selected only after the first click, so that click is turned down for its row alone. Both
    // coins keep their 3 lives, hence the sum of 6.
    Select("potion");
    ClickCell({0, 0});

    EXPECT_EQ(At({0, 0})->life + At({0, 1})->life, 6);
}

TEST_F(Pickups, ChestsAndTheShrineOpenTheirChoiceAndLeaveTheBoard) {
    for (const char* name : {"chest", "chestRed", "shop"}) {
        SCOPED_TRACE(name);
        Launch();
        StartRun();
        GivenBoard({{"wall"}, {name, "wall"}});
        const Core::MonsterPtr object = At({1, 0});

        DoubleClick(1);

        EXPECT_TRUE(PopupOpen());
        EXPECT_EQ(Game().level->FindMonsterPosition(object), NO_CELL);
    }
}

TEST_F(Pickups, AMimicWakesAndEndsTheTurn) {
    GivenBoard({{"mimicClose"}, {"wall"}});
    const int turn = CurrentRun().wholeRunTurnNumber;

    DoubleClick(0);

    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(ColumnNames(0), Names{"mimic"});
    EXPECT_EQ(CurrentRun().wholeRunTurnNumber, turn + 1);
}

TEST_F(Pickups, AMemoryIsUnlockedAndPlayGoesOnAfterItsMovie) {
    GivenBoard({{"bonus", "wall"}, {"wall"}});
    CurrentRun().currentFloorBonusId = "reroll";

    DoubleClick(0);

    EXPECT_EQ(Profile().unlockedMemories, Names{"reroll"});
    EXPECT_EQ(ColumnNames(0), Names{"wall"});
}

TEST_F(Pickups, BreakingAStatueReopensInputEvenWhenAnEyeStepsUpInVain) {
    GivenBoard({{"skelet", "oneeye"}, {"wall"}});
    Core::MonsterUtil::SetPetrified(At({0, 0}), true);
    Game().playerController->IncreaseShieldTurnCount(3);
    const int turn = CurrentRun().wholeRunTurnNumber;

    // Breaking the statue costs no turn, so no new turn comes along to reopen the input; it has to
    // be open again once the lane has moved up.
    Take(0);

    EXPECT_EQ(ColumnNames(0), Names{"oneeye"});
    EXPECT_EQ(CurrentRun().wholeRunTurnNumber, turn);
    EXPECT_TRUE(Views().IsInteractionPermitted());
}

TEST_F(Pickups, BreakingCharonsStatueKeepsTheInputClosedUntilHisCrewIsGone) {
    GivenBoard({{"charon"}, {"skelet"}});
    At({0, 0})->specificState = 1;
    Core::MonsterUtil::SetPetrified(At({0, 0}), true);

    ClickCell({0, 0});

    ASSERT_TRUE(StepUntil([] { return Views().IsInteractionPermitted(); }));
    EXPECT_THAT(Game().level->FindAllDemons(), testing::IsEmpty());
    EXPECT_TRUE(Game().turnController->IsPlayerTurn());
}

TEST_F(Pickups, AClickThatDoesNothingSaysWhy) {
    struct Case {
        std::string card;
        Vector2I cell;
        std::string remark;
    };
    GivenBoard({{"skelet", "archer"}, {"coin_3", "stairs"}});
    GivenHand({"sword", "shield"});
    for (const auto& [card, cell, remark] :
         {Case{"", {0, 0}, "Refusal_noCard"}, Case{"", {1, 1}, "Refusal_notInFront"},
          Case{"sword", {0, 1}, "Refusal_outOfReach"}, Case{"shield", {0, 0}, "Refusal_cardForVessa"},
          Case{"", {1, 0}, "Refusal_holdingCard"}}) {
        // The order of the cases matters: an empty name leaves the last selection standing. The
        // first two run with no card, and the last still holds the shield of the case before it.
        if (!card.empty()) Select(card);
        ClickCell(cell);
        Settle();
        EXPECT_TRUE(Views().infoPanel->textLine2.node.ActiveInHierarchy()) << remark;
        EXPECT_EQ(Views().infoPanel->textLine2.text, Localization::Translate(remark));
    }
}

}  // namespace
}  // namespace Vessa::Testing
