// Her moves, and the order of a turn.

#include <bit>

#include "autoplay/skilled/Forecast.h"
#include "core/PlayerCardsController.h"

namespace Vessa::Autoplay::Forecast {
namespace {

using Core::Card;
using Core::Monster;
using Phase = Position::Phase;

// Needs a piece in the aimed cell even for cards that hit the whole board. A medusa can be aimed
// at only from behind a guard.
bool CanAim(const Position& position, const Card& card, Vector2I cell) {
    const Piece* piece = position.At(cell);
    if (!piece || (*piece)->cannotBeTargeted) return false;
    if (card.dontHitStuff && (*piece)->action == Monster::Action::stuff) return false;
    if (piece->Is(Role::medusa) && !position.IsGuarded()) return false;
    switch (card.range) {
        case Card::Range::single:
        case Card::Range::row: return Core::PlayerCardsController::CanPlayCardOnRow(card.row, cell.y);
        case Card::Range::column2: return cell.y <= 1;
        case Card::Range::self: return piece->Is(Role::tolvar);
        default: return true;
    }
}

/// Equal for aims that hit the same cells; below 64.
int PatternOf(const Position& position, Card::Range range, Vector2I aim) {
    switch (range) {
        case Card::Range::row: return aim.y;
        case Card::Range::column:
        case Card::Range::column2: return aim.x;
        case Card::Range::damier: return (aim.x + aim.y) % 2;
        case Card::Range::all:
        case Card::Range::self: return 0;
        default: return aim.y * position.situation->lanes + aim.x;
    }
}

void AddPlays(const Position& position, int index, std::vector<Step>& steps) {
    const Situation& situation = *position.situation;
    const Card& card = situation.cards[index].card;
    if (Core::PlayerCardsController::CanPlayCardOnPlayerCell(&card)) steps.push_back({index, PLAYER_CELL});
    std::uint64_t patterns = 0;
    for (int y = 0; y < situation.actingRows; ++y) {
        for (int x = 0; x < situation.lanes; ++x) {
            if (!CanAim(position, card, {x, y})) continue;
            const std::uint64_t pattern = std::uint64_t{1} << PatternOf(position, card.range, {x, y});
            // The exchange adds the pattern and returns the set as it was, so only the first aim
            // of each pattern becomes a step.
            if (!(std::exchange(patterns, patterns | pattern) & pattern)) steps.push_back({index, {x, y}});
        }
    }
}

void Take(Position& position, int lane) {
    const Piece piece = std::exchange(position.lanes[lane].pieces[0], {});
    // Leaving ends everything at once: no Tidy, hence no trap behind the exit springs.
    if (piece.Is(Role::exit) || piece.Is(Role::charon)) {
        position.gain += piece.species->prize;
        position.phase = Phase::left;
        return;
    }
    if (!piece.petrified) {
        // The prize counts once per point of life: prize 2 with life 3 gives 6. A life above
        // Lane::CAPACITY counts as one.
        position.gain += piece.species->prize * (piece.life > Lane::CAPACITY ? 1 : piece.life);
        position.Heal(piece.species->healing);
        // Enough to know that she is not out of cards.
        if (piece->family == Monster::Family::chest) position.deckSize += piece.life;
    }
    Tidy(position);
    // With no card left her turn ends by itself, but a phase other than herTurn is left alone.
    if (position.hand == 0 && position.phase == Phase::herTurn) position.phase = Phase::turnOver;
}

bool IsOutOfCards(const Position& position) {
    return position.hand == 0 && position.deckSize <= 0 &&
           !position.Any(1, [](const Piece& piece) { return piece->family == Monster::Family::chest; });
}

void EndTurn(Position& position) {
    position.phase = Phase::herTurn;
    position.chain = Position::ANY_CHAIN;
    position.timeStopped = false;
    // An hourglass skips the monsters and keeps the hand, a borrowed one included. With an empty
    // hand it cannot be used, and the rest are dropped below.
    if (position.hourglasses > 0 && position.hand != 0) {
        --position.hourglasses;
        return Tidy(position);
    }
    // A riddle is solved once no creature is left, so this is tested before the monsters can play.
    if (position.situation->riddle && !position.HasCreatures()) {
        position.phase = Phase::left;
        return;
    }
    if (std::exchange(position.dancing, false)) position.hand = position.shelvedHand;
    position.hourglasses = 0;
    PlayMonsters(position);
    if (IsOutOfCards(position)) position.phase = Phase::lost;
}

}  // namespace

std::vector<Step> Steps(const Position& position) {
    const Situation& situation = *position.situation;
    std::vector<Step> steps;
    for (int x = 0; x < situation.lanes; ++x) {
        const Piece* front = position.At({x, 0});
        if (front && front->CanBeTaken()) steps.push_back({Step::TAKE, {x, 0}});
    }
    // Cards with equal likeness would lead to the same steps, so one of them speaks for all: if
    // cards 4, 7 and 9 share likeness 4, only 4 is tried.
    CardSet tried = 0;
    for (CardSet left = position.hand; left != 0; left &= left - 1) {
        const int index = std::countr_zero(left);
        const CardFacts& facts = situation.cards[index];
        // Once a chain is begun only its own cards may follow, until EndTurn frees it.
        if (position.chain != Position::ANY_CHAIN && facts.chain != position.chain) continue;
        const CardSet kind = CardSet{1} << facts.likeness;
        if (!(std::exchange(tried, tried | kind) & kind)) AddPlays(position, index, steps);
    }
    // Passing is always possible, so the list is never empty.
    steps.push_back({Step::PASS});
    return steps;
}

// True while she may go on with the cards she holds. False means either that the position is over
// or that the monsters have had their turn; IsOver tells which.
bool Apply(Position& position, Step step) {
    position.gain -= position.situation->movePrice;
    if (step.card == Step::TAKE) {
        Take(position, step.cell.x);
    } else if (step.card == Step::PASS) {
        position.phase = Phase::turnOver;
    } else {
        PlayCard(position, step.card, step.cell);
    }
    if (position.phase != Phase::turnOver) return !position.IsOver();
    // Read before EndTurn, which uses up the hourglass: with a single one, the count would already
    // be 0 afterwards.
    const bool extraTurn = position.hourglasses > 0 && position.hand != 0;
    EndTurn(position);
    return extraTurn && !position.IsOver();
}

// Cards kept in hand take up room: with a limit of 5 and 2 kept, only the first 3 of the deal come
// in, and only those leave the deck.
void Draw(Position& position, int deal) {
    for (const int card : position.situation->deals[deal]) {
        if (std::popcount(position.hand) >= position.situation->handLimit) break;
        position.hand |= CardSet{1} << card;
        --position.deckSize;
    }
}

}  // namespace Vessa::Autoplay::Forecast
