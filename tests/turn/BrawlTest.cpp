/*
 * Plays random moves on random boards, up to 25 for each of ten seeds. SetUpBrawl draws powers,
 * monsters and deck, and MakeAnyMove then gathers the plays that the rules allow and picks one, or
 * passes. The loop reads the board before each move, which also compares monsters with their
 * views, and stops at the first failure or once the turn controller has halted.
 */
#include "core/PlayerCardsController.h"
#include "core/rules/Board.h"
#include "foundation/Collections.h"
#include "support/game/RulesTest.h"
#include "turn/TurnController.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::Testing {
namespace {

using Cards = Core::PlayerCardsController;

/// Shipped cards, creatures and powers in combinations that no floor would dare. Nothing is expected of
/// the outcome but that play always comes back to the player, without an error and with the views in step.
class Brawl : public RulesTest, public testing::WithParamInterface<int> {
protected:
    // Names may repeat, so the count can exceed the pool, as it may with a deck of 200.
    static Names Draw(const Names& pool, int count) {
        Names drawn;
        while (std::ssize(drawn) < count) drawn.push_back(Utility::PickRandom(pool));
        return drawn;
    }

    void SetUpBrawl() {
        Names monsters = Content().GetMonsterNames();
        // Takes out the stairs and the two walls that open into stairs, so that no monster drawn
        // here leads off the floor.
        std::erase_if(monsters, [](const std::string& name) {
            return name.starts_with("tolvar") || name.starts_with("stairs") || name == "wallPortal" ||
                   name == "wallSecret";
        });
        Names cards = Content().GetCardNames();
        // A ladder would skip the floor.
        std::erase(cards, "ladder");

        CurrentRun().activePowers = Draw(Content().GetPowerNames(), 8);
        // Enough health that a run is unlikely to end within 25 moves.
        GivenHealth(5000, 5000);
        GivenBoard({Draw(monsters, 5), Draw(monsters, 5), Draw(monsters, 5)});
        GivenDeck(Draw(cards, 200));
    }

    void MakeAnyMove() {
        std::vector<Move> moves;
        for (const Core::CardPtr& card : CurrentRun().CurrentHand()) {
            // Without a cell the move keeps its default, PLAYER_CELL.
            if (Cards::CanPlayCardOnPlayerCell(card.get())) moves.push_back({card->name});
            for (const Core::MonsterPtr& monster : Core::GameUtil::AllMonsters(3)) {
                const Vector2I cell = Core::GameUtil::CellOf(monster);
                if (Cards::CanPlayCardOnMonsterCell(card.get(), cell.x, cell.y))
                    moves.push_back({card->name, cell});
            }
        }
        Game().playerCardsController->OnCardSelected(nullptr);
        // Passes now and then even with playable cards, so the monsters also act against a fuller
        // hand.
        if (moves.empty() || Random::Range(0, 6) == 0) {
            Game().turnController->EndTurnButtonClicked();
            Settle();
        } else {
            const Move move = Utility::PickRandom(moves);
            Play(move.card, move.cell);
        }
    }
};

TEST_P(Brawl, NeverStalls) {
    Launch({.seed = static_cast<std::uint64_t>(GetParam())});
    StartRun();
    SetUpBrawl();
    for (int move = 0; move < 25 && !HasFailure() && !Game().turnController->IsHalted(); ++move) {
        SCOPED_TRACE(Board());
        // Keeps coins and xp from adding up over the moves to a level-up.
        CurrentRun().xp = CurrentRun().coins = 0;
        // Closing a popup uses up one of the 25 rounds.
        if (PopupOpen()) {
            Views().popupRenderer->Close();
            Settle();
        } else {
            MakeAnyMove();
        }
    }
}

// Range leaves out its end, so the seeds are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, Brawl, testing::Range(1, 11));

}  // namespace
}  // namespace Vessa::Testing
