/*
 * Makes the decisions of the skilled player, one move per call. `ChooseMove` first deals with
 * resigning and with a crystal already begun, then lets `Think` observe the board afresh and
 * search it. What has to outlast a call is kept in the members: the floor, the notes about it, the
 * crystal and the count of passes. `ChooseMove` updates them after `Think` has read them.
 */
#include "autoplay/skilled/SkilledPolicy.h"

#include "autoplay/driver/Moves.h"
#include "autoplay/skilled/Search.h"
#include "autoplay/skilled/Worth.h"
#include "core/InPlay.h"
#include "core/rules/Board.h"

namespace Vessa::Autoplay {
namespace {

using Forecast::Step;

constexpr float CURIOSITY = 0.35f;
/// After so many turns of waiting she plays something, if only to draw another card.
constexpr int MOST_PASSES = 3;
/// In one lane that shows nothing but more of them.
constexpr int MOST_STATUES = 12;
/// A hand that cannot prevent this much damage is worth a reroll.
constexpr int DAMAGE_WORTH_A_REROLL = 4;

Move ToMove(const Situation& situation, Step step) {
    // The special values must be sorted out before `step.card` can serve as an index into the
    // cards.
    if (step.card == Step::PASS) return {Move::Kind::endTurn};
    if (step.card == Step::TAKE) return {Move::Kind::take, nullptr, step.cell};
    return {Move::Kind::play, situation.cards[step.card].held, step.cell};
}

}  // namespace

Move SkilledPolicy::ChooseMove() {
    if (StuckOnTheFloor()) return {Move::Kind::resign};
    // While the crystal of the last move stands in the front row, she keeps taking it without
    // thinking again.
    if (const Vector2I cell = Core::GameUtil::CellOf(_crystal.lock()); cell.y == 0)
        return {Move::Kind::take, nullptr, cell};

    // `exchange` stores the new floor while comparing the old one, so the notes, with their count
    // of broken statues, start anew once per floor.
    if (std::exchange(_floor, &Core::CurrentFloor()) != &Core::CurrentFloor())
        _notes = {.curious = _dice.Chance(CURIOSITY)};

    const Move move = Think();
    _passesInARow = move.kind == Move::Kind::endTurn ? _passesInARow + 1 : 0;
    // Looked up before the move is carried out, while the cell still holds what is being taken.
    const Core::MonsterPtr taken =
        move.kind == Move::Kind::take ? Core::GameUtil::MonsterAt(move.cell) : nullptr;
    _crystal = taken && taken->family == Core::Monster::Family::coin ? taken : nullptr;
    if (taken && taken->petrified) ++_notes.statuesBroken.at(move.cell.x);
    return move;
}

Move SkilledPolicy::Think() {
    Situation situation;
    const Position position = Observation::Observe(situation, _dice, _notes);
    if (situation.riddle) {
        // An unsolved riddle falls through to ordinary planning.
        if (const auto step = Search::SolveRiddle(position)) return ToMove(situation, *step);
    }

    const std::vector<Move> legal = LegalMoves();
    const auto isLegal = [&legal](const Move& move) { return std::ranges::count(legal, move) > 0; };
    const bool canReroll = isLegal({Move::Kind::reroll});
    std::vector<Step> steps = Forecast::Steps(position);
    // After three passes in a row the fourth is ruled out, provided there is another step to
    // choose from.
    const bool mustAct = _passesInARow >= MOST_PASSES && steps.size() > 1;
    std::erase_if(steps, [&](Step step) {
        if (step.card == Step::TAKE && _notes.statuesBroken.at(step.cell.x) > MOST_STATUES &&
            std::ranges::all_of(position.lanes[step.cell.x].Pieces(), &Piece::petrified)) {
            return true;
        }
        // Passing is exempt from the check for legality, because it may yet be turned into a
        // reroll below.
        if (step.card != Step::PASS) return !isLegal(ToMove(situation, step));
        return mustAct;
    });
    // Needs at least one legal move, even when no step has survived the filter.
    if (steps.empty()) return legal.back();

    const Search::Plan plan = Search::BestPlan(position, steps);
    // The reroll button stands in the place of the one that ends the turn.
    const bool poorHand = plan.first.card >= 0 &&
                          plan.healthLeft <= position.health - DAMAGE_WORTH_A_REROLL &&
                          position.deckSize >= situation.handLimit;
    // With 10 health, a plan that leaves 6 or less counts as a poor hand if it starts with a card
    // and the deck can fill a new hand. A planned pass becomes a reroll whenever one is allowed.
    if (canReroll && (poorHand || plan.first.card == Step::PASS)) return {Move::Kind::reroll};
    return ToMove(situation, plan.first);
}

float SkilledPolicy::Rate(const Offer& offer) {
    switch (offer.kind) {
        case Offer::Kind::pack: return Worth::OfPack(offer.name, offer.quantity);
        case Offer::Kind::skill: return Worth::OfSkill(offer.name);
        case Offer::Kind::power: return Worth::OfPower(offer.name);
    }
    return 0;
}

}  // namespace Vessa::Autoplay
