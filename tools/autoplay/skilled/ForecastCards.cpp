// What each type of card does.

#include <bit>

#include "autoplay/skilled/Forecast.h"
#include "content/Constants.h"
#include "turn/MonsterStates.h"

namespace Vessa::Autoplay::Forecast {
namespace {

using Core::Card;
using Core::Monster;
using Phase = Position::Phase;

constexpr float MENDING_PRIZE = 60;
/// Pandora answers a card with a creature.
constexpr float SWALLOWED_CARD_PRICE = 1.5f;
constexpr int WHIPPED_TRAP_DAMAGE = 2;

// Is 0 for every other range, which also keeps such cards from hurting her in PlayOnBoard.
int CrossSize(const Card& card) {
    if (card.range == Card::Range::cross) return Core::Constants::Instance->SMALL_CROSS_SIZE;
    return card.range == Card::Range::crossBig ? Core::Constants::Instance->BIG_CROSS_SIZE : 0;
}

bool Covers(const Position& position, const Card& card, Vector2I aim, Vector2I cell) {
    using enum Card::Range;
    switch (card.range) {
        case row: return cell.y == aim.y;
        case column: return cell.x == aim.x;
        case column2: return cell.x == aim.x && cell.y < 2;
        case all: return true;
        // The cells of the same colour on a chessboard: an aim at (1, 0) also covers (0, 1) and
        // (2, 1).
        case damier: return (cell.x + cell.y) % 2 == (aim.x + aim.y) % 2;
        case cross:
        case crossBig:
            // Size 1 gives the aimed cell and its four neighbours.
            return (cell.x == aim.x || cell.y == aim.y) &&
                   std::abs(cell.x - aim.x) + std::abs(cell.y - aim.y) <= CrossSize(card);
        case sameName: {
            // This range needs a piece at the aim, and one at the cell too. A boss hydra is hit
            // alone, without others of its family.
            const Piece& aimed = *position.At(aim);
            return aimed.Is(Role::hydra) && aimed->boss ? cell == aim
                                                        : aimed->family == (*position.At(cell))->family;
        }
        case arrowDouble:
        case arrowTriple: {
            const int width = card.range == arrowDouble ? 2 : 3;
            // The arrows reach from the aim to the left, and are pushed right at the edge: a
            // triple arrow covers lanes 1 to 3 for an aim at 3, and lanes 0 to 2 for an aim at 1.
            // In the front row they hit the aimed cell alone.
            const int first = std::max(0, aim.x - width + 1);
            return aim.y == 0 ? cell == aim : cell.y == aim.y && cell.x >= first && cell.x < first + width;
        }
        default: return cell == aim;
    }
}

/// The cells that a card hits.
struct Cells {
    // The cells are gathered before the card does anything, because Covers looks at the pieces on
    // the board and a slain one would change the answer.
    Cells(Position& position, const Card& card, Vector2I aim) {
        position.ForEach(position.situation->actingRows, [&](const Piece& piece, Vector2I cell) {
            const bool spared = card.dontHitStuff && piece->action == Monster::Action::stuff;
            if (!spared && Covers(position, card, aim, cell)) cells[count++] = cell;
        });
    }
    const Vector2I* begin() const { return cells.data(); }
    const Vector2I* end() const { return cells.data() + count; }

    // Has room for every cell of the widest board, so the constructor needs no check.
    std::array<Vector2I, std::size_t{Position::MOST_LANES} * Lane::CAPACITY> cells;
    std::size_t count = 0;
};

void PlayOnHerself(Position& position, const CardFacts& facts) {
    position.gain += facts.benefit;
    position.shield += facts.shieldTurns;
    switch (facts.card.type) {
        case Card::Type::heal: position.Heal(position.maxHealth); break;
        case Card::Type::mirror: ++position.mirror; break;
        case Card::Type::poison: position.Hurt(facts.card.damage); break;
        case Card::Type::time: position.timeStopped = true; break;
        case Card::Type::chest:
        case Card::Type::anvil:
        case Card::Type::anvilMagic: ++position.deckSize; break;
        case Card::Type::ladder:
            // On a tolvar floor the ladder is spent without letting her out.
            if (!position.situation->tolvarFloor) position.phase = Phase::left;
            break;
        case Card::Type::dance:
            // Only the first dance puts the hand aside; a second one would otherwise overwrite it
            // with the swords of the first. The dance card itself has already left the hand.
            if (!std::exchange(position.dancing, true)) position.shelvedHand = position.hand;
            position.hand = position.situation->danceSwords;
            break;
        default: break;
    }
}

void Attack(Position& position, const CardFacts& facts, const Cells& cells) {
    const Card& card = facts.card;
    // Found once, before the first blow. If ranks 1 and 2 are both hit, the fall of the first must
    // not expose the second to the same card.
    const int exposedRank = LowestHopliteRank(position);
    for (const Vector2I cell : cells) {
        // Looked up again for every cell, since an earlier blow of this card may have changed the
        // board.
        Piece* piece = position.At(cell);
        if (!piece || (piece->sheltered && card.damageType != Card::DamageType::unstoppable)) continue;
        // With its life down to 1, the creature falls to any damage that gets through. Hydras are
        // exempt.
        if (card.removeArmor && piece->IsCreature() && !piece->Is(Role::hydra)) piece->life = 1;
        if (card.removeShield) piece->shielded = false;

        Blow blow{facts.damage, card.damageType, &facts, exposedRank};
        const bool stuns = facts.stun > 0 && piece->IsCreature() &&
                           (!card.stunLongRangeMonsters || (*piece)->range == Monster::Range::high);
        // Has to look at the old stun before the next line sets the new one, or every stun would
        // count as a second. The blow it makes does 1, but cannot be stopped.
        if (stuns && piece->stunned > 0 && position.situation->stunKills)
            blow = {1, Card::DamageType::unstoppable, &facts};
        if (stuns) piece->stunned = static_cast<std::int8_t>(facts.stun);
        Strike(position, cell, blow);
    }
    if (card.name == "swordGold") {
        // Comes after the blows, so it stuns the creatures left in the acting rows, including
        // those that the card did not hit.
        position.ForEach(position.situation->actingRows, [](Piece& piece, Vector2I) {
            if (piece.IsCreature()) piece.stunned = 2;
        });
    }
}

void Pull(Position& position, const CardFacts& facts, Vector2I cell) {
    Piece& piece = *position.At(cell);
    piece.shielded = false;
    if (piece.Is(Role::tolvar)) return;
    // In the front row there is nowhere to pull it, so the card strikes instead, if it has any
    // damage.
    if (cell.y == 0) {
        if (facts.damage > 0) Strike(position, cell, {facts.damage, facts.card.damageType, &facts});
    } else if (piece.Is(Role::trap)) {
        piece = {};
        // The trap is used up and hurts the piece that stood right before it.
        Strike(position, {cell.x, cell.y - 1}, {WHIPPED_TRAP_DAMAGE});
    } else {
        position.gain += static_cast<float>(facts.steal) * piece.species->loot;
        const auto front = position.lanes[cell.x].pieces.begin();
        // Brings the piece to the front and moves those before it back by one: pulling C out of A,
        // B, C gives C, A, B.
        std::rotate(front, front + cell.y, front + cell.y + 1);
    }
}

void PlayOnBoard(Position& position, const CardFacts& facts, Vector2I aim) {
    const Card& card = facts.card;
    const Cells cells(position, card, aim);
    const auto swallows = [&](Vector2I cell) { return position.At(cell)->Is(Role::pandora); };
    // One pandora among the cells is enough to lose the whole card, with its effect on the others
    // and its harm to herself.
    if (!facts.hurtsPandora && std::ranges::any_of(cells, swallows)) {
        position.gain -= SWALLOWED_CARD_PRICE;
        return;
    }
    // She is hurt when the cross reaches past the front row: size 1 does so from row 0, size 2
    // also from row 1. Any shield turn left prevents it.
    if (aim.y < CrossSize(card) && position.shield == 0) position.Hurt(card.selfDamage);

    switch (card.type) {
        case Card::Type::attack:
        case Card::Type::breakShield:
        case Card::Type::shield: Attack(position, facts, cells); break;
        case Card::Type::heal: position.gain += MENDING_PRIZE; break;
        case Card::Type::move: Pull(position, facts, aim); break;
        case Card::Type::petrify:
            for (const Vector2I cell : cells) {
                Piece& piece = *position.At(cell);
                // A covered hoplite is spared here just as Deflects spares it from blows.
                const bool covered = piece.Is(Role::hoplite) && piece.state > LowestHopliteRank(position);
                if (!covered && !position.situation->tolvarFloor) piece.petrified = true;
            }
            break;
        case Card::Type::inspiration:
            for (const Vector2I cell : cells) position.gain += position.At(cell)->species->loot;
            break;
        // Pots in front keep the front row busy for a turn, much as a shield would.
        case Card::Type::amphora: position.gain += position.situation->coinPrice; break;
        default: break;
    }
}

void LetHappyBearsGo(Position& position) {
    const auto sulks = [](const Piece& piece) {
        return piece.Is(Role::bear) && !piece.petrified && piece.state == Core::BearState::unhappy;
    };
    // A single unhappy bear anywhere on the board keeps all of them, unless it is petrified.
    if (position.Any(Lane::CAPACITY, sulks)) return;
    position.ForEach(Lane::CAPACITY, [&](Piece& piece, Vector2I) {
        // They leave without being slain, so they bring their prize but none of the rewards for a
        // kill.
        if (piece.Is(Role::bear)) position.gain += std::exchange(piece, {}).species->prize;
    });
}

bool HoldsChain(const Position& position, int chain) {
    // Each round looks at the lowest card in the set and then strikes it out: 0110 gives card 1,
    // then card 2.
    for (CardSet left = position.hand; left != 0; left &= left - 1) {
        if (position.situation->cards[std::countr_zero(left)].chain == chain) return true;
    }
    return false;
}

}  // namespace

void PlayCard(Position& position, int card, Vector2I aim) {
    const Situation& situation = *position.situation;
    const CardFacts& facts = situation.cards[card];
    // Done first, so that neither the hand shelved by a dance nor the search for a card to follow
    // includes the card just played.
    position.hand &= ~(CardSet{1} << card);
    if (facts.card.boomerang) ++position.deckSize;
    position.gain -= facts.worth;
    if (facts.card.burning) position.Hurt(situation.burningDamage);

    if (aim == PLAYER_CELL) {
        PlayOnHerself(position, facts);
    } else {
        PlayOnBoard(position, facts, aim);
        // Bombs go before bears, because a blast can change a bear's state and so decide whether
        // they all leave.
        ExplodeBombs(position);
        LetHappyBearsGo(position);
    }
    if (position.IsOver()) return;

    // Time may have been stopped by this very card, so this is asked after its effect.
    const bool anyMayFollow = facts.card.extraTurn || facts.card.type == Card::Type::dance ||
                              position.timeStopped || situation.freeHand;
    position.chain = anyMayFollow ? Position::ANY_CHAIN : facts.chain;
    // When anything may follow, one card in hand is enough. Otherwise the card must allow a replay
    // and the hand must hold another of its chain.
    if (anyMayFollow ? position.hand != 0 : facts.card.replay && HoldsChain(position, facts.chain)) {
        Tidy(position);
    } else {
        // The gaps stay open here; Tidy was called only for a turn that goes on.
        position.phase = Phase::turnOver;
    }
}

}  // namespace Vessa::Autoplay::Forecast
