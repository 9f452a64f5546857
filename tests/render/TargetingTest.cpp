/*
 * Checks which cells a selected card lights up, which cells it may be played on, and what hovering
 * and clicking do on the way. Preview selects the first card of the hand, rests the pointer on a
 * cell and returns the cells the board marks. The tests change the card in the run's hand directly
 * and then ask for a preview, so one card can stand for many kinds.
 */
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "render/BoardTest.h"
#include "turn/TurnController.h"
#include "ui/controls/InfoPanel.h"

namespace Vessa::Testing {
namespace {

using Core::Card;
using testing::HasSubstr;
using Cells = std::vector<Vector2I>;

class Targeting : public BoardTest {
protected:
    /// Selects the first card of the hand afresh and rests the pointer on a cell.
    Cells Preview(Vector2I aim) {
        // The pointer leaves and a frame passes first, so that the hover below counts as a new
        // arrival even when it aims at the same cell as the preview before.
        Input::RemovePointer();
        Step();
        Select(HandNames().front());
        Board().UpdateSelectedCard(Game().playerCardsController->SelectedCardRenderer());
        Hover(Cell(aim).node);
        return Board().TargetedCells();
    }
};

TEST_F(Targeting, EachRangeLightsItsCellsInTheOrderOfTheHits) {
    GivenBoard({{"skelet", "cat", "trap"},
                {"cat", "archer", "wall"},
                {"hydra", "wall", "snake"},
                {"wall", "wall", "wall"}});
    GivenHand({"arrow"});
    // The sizes are pinned so that the expected crosses do not depend on the game's balance: cross
    // reaches one cell from the aim and crossBig two.
    Core::Constants::Instance->SMALL_CROSS_SIZE = 1;
    Core::Constants::Instance->BIG_CROSS_SIZE = 2;

    using enum Card::Range;
    // The lists are compared in order, not as sets. damier lights the cells whose column and row
    // add up to the same parity as the aim: {1, 2} gives 3, so odd sums such as {3, 0} are lit.
    // sameName is wider than equal names and does not work both ways: snake lights hydra too, but
    // hydra lights only itself.
    const struct {
        Card::Range range;
        Vector2I aim;
        Cells cells;
    } cases[] = {
        {single, {1, 1}, {{1, 1}}},
        {row, {1, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {column, {1, 1}, {{1, 0}, {1, 1}, {1, 2}}},
        {column2, {3, 1}, {{3, 0}, {3, 1}}},
        {damier, {1, 2}, {{0, 1}, {1, 0}, {1, 2}, {2, 1}, {3, 0}, {3, 2}}},
        {cross, {2, 0}, {{1, 0}, PLAYER_CELL, {2, 0}, {3, 0}, {2, 1}}},
        {crossBig, {0, 0}, {PLAYER_CELL, {0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 2}}},
        {sameName, {0, 0}, {{0, 0}, {1, 1}}},
        {sameName, {2, 0}, {{2, 0}}},
        {sameName, {2, 2}, {{2, 0}, {2, 2}}},
        {arrowTriple, {0, 2}, {{0, 2}, {1, 2}, {2, 2}}},
        {arrowDouble, {3, 1}, {{2, 1}, {3, 1}}},
        {arrowTriple, {3, 0}, {{3, 0}}},
        {self, {0, 0}, {}},
        {self, PLAYER_CELL, {PLAYER_CELL}},
    };
    Card& card = *CurrentRun().hand.front();
    card.row = Card::Row::both;
    for (const auto& [range, aim, cells] : cases) {
        SCOPED_TRACE(fmt::format("range {} at {}", static_cast<int>(range), aim.ToString()));
        card.range = range;
        EXPECT_EQ(Preview(aim), cells);
    }
}

TEST_F(Targeting, ACardThatSparesObjectsSkipsThemButWordsStillHitTraps) {
    GivenBoard({{"skelet", "trap", "amphora"}, {"wall"}});
    // Both cards skip the amphora at {0, 2}; only words adds the trap at {0, 1}. The flags are set
    // after dealing, because each round deals a new hand.
    for (const auto& [name, cells] : {std::pair{"arrow", Cells{{0, 0}}}, {"words", Cells{{0, 0}, {0, 1}}}}) {
        GivenHand({name});
        CurrentRun().hand.front()->range = Card::Range::column;
        CurrentRun().hand.front()->dontHitStuff = true;
        EXPECT_EQ(Preview({0, 0}), cells) << name;
    }
}

TEST_F(Targeting, AnEchoAimsLikeTheCardItCopies) {
    GivenBoard({{"skelet"}, {"skelet"}});
    GivenHand({"reflect"});
    EXPECT_EQ(Preview(PLAYER_CELL), Cells{PLAYER_CELL});

    CurrentRun().hand.front()->reflectedCardName = "axe";
    EXPECT_EQ(Preview({1, 0}), (Cells{{0, 0}, {1, 0}}));
}

TEST_F(Targeting, ClosingTheInputEndsThePreview) {
    GivenBoard({{"skelet"}, {"skelet"}});
    GivenHand({"axe"});
    ASSERT_FALSE(Preview({0, 0}).empty());

    // No frame is stepped between this call and the checks on the preview, so the call itself has
    // to clear the lit cells.
    Views().SetInteractionPermitted(false);

    EXPECT_TRUE(Board().TargetedCells().empty());
    EXPECT_FALSE(Cell({1, 0}).animator->IsInState("Targeted"));
    ClickCell({0, 0});
    EXPECT_EQ(HandNames(), Names{"axe"});
}

TEST_F(Targeting, HoveringDescribesAMonsterButNotAWall) {
    GivenBoard({{"skelet"}, {"wall"}});
    At({0, 0})->damage = 3;
    At({0, 0})->damageMultiplier = 2;

    Hover(Cell({0, 0}).node);
    ASSERT_TRUE(Views().infoPanel->node.ActiveSelf());
    EXPECT_THAT(Views().infoPanel->textLine3.text, HasSubstr(" : 3<color=#FBCB2B>x2</color>"));

    Hover(Cell({1, 0}).node);
    EXPECT_FALSE(Views().infoPanel->node.ActiveSelf());
}

TEST_F(Targeting, MedusaStopsACardUnlessVessaIsShielded) {
    GivenBoard({{"medusa"}, {"wall"}});
    GivenHand({"sword", "sword"});
    const int life = At({0, 0})->life = 5;

    Select("sword");
    ClickCell({0, 0});
    EXPECT_TRUE(StepUntil([] { return Game().turnController->IsVessaPetrified(); }, 1));
    EXPECT_EQ(At({0, 0})->life, life);

    Settle();
    Game().playerController->IncreaseShieldTurnCount(3);
    Play("sword", {0, 0});
    EXPECT_LT(At({0, 0})->life, life);
}

TEST_F(Targeting, TheMiddleOfEveryBodyClicksItsOwnCellOnFloorsOfAnyWidth) {
    constexpr Vec2 CHEST{0, 0.55f};
    // Ten cards are held throughout, so a card lying over a body would be the handler found there
    // and fail the check.
    GivenHand(Names(10, "arrow"));
    for (std::size_t width = 2; width <= 5; ++width) {
        GivenBoard(std::vector<Names>(width, Names(3, "skelet")));
        for (int i = 0; i < static_cast<int>(width); ++i) {
            for (int j = 0; j < 3; ++j) {
                const Vec2 body = Camera::WorldToScreen(View({i, j}).node.LocalToWorld() * CHEST);
                EXPECT_EQ(Input::HandlerAt(body), &Cell({i, j}).node)
                    << width << " wide, at " << i << ", " << j;
            }
        }
    }
}

TEST_F(Targeting, TheReachOfASelectedCardFollowsALaneThatClosesUp) {
    GivenBoard({{"wall", "wall", "skelet"}, {"wall"}});
    Core::MonsterUtil::SetPetrified(At({0, 0}), true);
    GivenHand({"eye"});
    Select("eye");
    const auto reach = [] { return std::array{Cell({0, 1}).Selectable(), Cell({0, 2}).Selectable()}; };
    ASSERT_EQ(reach(), (std::array{false, true}));

    // The card stays selected while the lane closes up. The skelet moves from row 2 to row 1, so
    // the reach has to be worked out again without a new selection.
    Take(0);

    EXPECT_EQ(reach(), (std::array{true, false}));
}

}  // namespace
}  // namespace Vessa::Testing
