// What a blow does to whatever it hits.

#include "autoplay/skilled/Forecast.h"
#include "turn/MonsterStates.h"

namespace Vessa::Autoplay::Forecast {
namespace {

using Core::Monster;
using DamageType = Core::Card::DamageType;

// More than any life expected here. LowestHopliteRank also returns it when no hoplite stands, and
// then no rank counts as covered.
constexpr int FATAL = 99;
constexpr int HYDRA_EXTRA_DAMAGE = 2;
constexpr int MIRROR_SHIELD_FACTOR = 10;
constexpr int KEG_DAMAGE = 2;
constexpr int HEALTH_PER_TIMELESS_KILL = 3;

/// True when the piece answers the blow in some other way than by taking damage.
bool Deflects(Piece& piece, const Blow& blow) {
    // Some answers change the piece: a hidden curse spends the blow on being revealed, and a bear
    // changes its state. So this may be asked only once for each blow.
    const bool stoppable = blow.type != DamageType::unstoppable;
    switch (piece.species->role) {
        case Role::exit:
        case Role::closedPortal:
        case Role::tolvar: return true;
        case Role::curse:
            if (piece.state != Core::CurseState::hidden) return false;
            piece.state = Core::CurseState::revealed;
            return true;
        case Role::cyclop:
            // A blast has no card and therefore cannot reach a submerged cyclop.
            return piece.state == Core::CyclopState::submerged && !(blow.card && blow.card->reachesCyclop);
        // The state of a hoplite is its rank. With an exposed rank of 1, rank 1 can be hit and
        // rank 2 is covered, unless the blow is unstoppable.
        case Role::hoplite: return stoppable && piece.state > blow.exposedRank;
        case Role::bear:
            if (stoppable) piece.state = piece.state == Core::BearState::happy ? 0 : 1;
            return stoppable;
        default: return piece->cannotBeTargeted;
    }
}

/// True when its shield takes the blow.
bool Parries(Position& position, Piece& piece, const Blow& blow) {
    if (!piece.shielded || piece.petrified) return false;
    if (piece->shield == Monster::Shield::weapon) {
        if (blow.type != DamageType::weapon) return false;
        // Tested before the count goes down, or a shield with 2 left would fall after one blow. A
        // shield that starts at 0 is not counted and does not wear out.
        if (piece.shieldLife == 1) piece.shielded = false;
        if (piece.shieldLife > 0) --piece.shieldLife;
        return true;
    }
    if (blow.type != DamageType::magic) return false;
    const int factor = piece->shield == Monster::Shield::magicPlus ? MIRROR_SHIELD_FACTOR : 1;
    // Magic is thrown back at her: a blow of 2 hurts her for 2, or for 20 from a magicPlus shield,
    // unless she is guarded.
    if (!position.IsGuarded()) position.Hurt(blow.damage * factor);
    return true;
}

int DamageTo(const Piece& piece, const Blow& blow) {
    const bool swept = blow.card && blow.card->sweeps && (piece.species->fiery || piece.Is(Role::trap));
    if (piece.petrified || swept) return FATAL;
    // A blow without damage stays without damage, even against a hydra.
    return blow.damage > 0 && piece.Is(Role::hydra) ? blow.damage + HYDRA_EXTRA_DAMAGE : blow.damage;
}

void Reward(Position& position, const Piece& slain, const Blow& blow) {
    const Species& species = *slain.species;
    // Petrified creatures bring no prize unless they are bosses.
    if ((slain.IsCreature() && (slain->boss || !slain.petrified)) || slain.Is(Role::tear))
        position.gain += species.prize;
    if (slain->Extraturn()) ++position.hourglasses;
    if (position.timeStopped) {
        position.Heal(HEALTH_PER_TIMELESS_KILL);
        if (slain.IsCreature()) position.gain += position.situation->coinPrice;
    }
    // What follows comes from the card, so a blast or a reflection earns none of it.
    if (!blow.card) return;
    // Pull pays for what a move card steals, and paying here as well would count it twice.
    if (blow.card->card.type != Core::Card::Type::move && species.loot > 0) {
        position.gain += static_cast<float>(blow.card->steal) * species.loot;
        position.deckSize += blow.card->steal;
    }
    position.gain += static_cast<float>(blow.card->card.greed) * position.situation->coinPrice;
    position.maxHealth += blow.card->card.increaseMaxHP;
    position.Heal(blow.card->card.increaseMaxHP + (slain.IsCreature() ? blow.card->leech : 0));
}

void Slay(Position& position, Vector2I cell, const Blow& blow) {
    Piece& place = *position.At(cell);
    // The cell is emptied first and the rewards are read from the copy, so that a successor can
    // take the place afterwards.
    const Piece slain = std::exchange(place, {});
    Reward(position, slain, blow);
    if (slain.Is(Role::charon) && !position.IsOver()) position.phase = Position::Phase::left;

    // Fire put out by anything but a weapon leaves nothing behind.
    const bool quenched = slain.species->fiery && blow.type != DamageType::weapon;
    // A marked wall that is destroyed does not open; its successor appears in Strike, when it
    // survives a blow from a card that opens it.
    if (slain.species->successor && !slain.petrified && !quenched && !slain.Is(Role::markedWall))
        place = Piece::Of(*slain.species->successor);
    const bool mayRise = slain->family == Monster::Family::skelet || slain->family == Monster::Family::dog;
    // Once the graves are full, further dead are not remembered.
    if (mayRise && position.graveCount < std::ssize(position.graves))
        position.graves[position.graveCount++] = {slain.species, cell};
}

void Blast(Position& position, Vector2I cell, const Blow& blow) {
    const Piece* piece = position.At(cell);
    // Bombs are left to ExplodeBombs, which sets off every one in these rows anyway. Explode also
    // passes cells beyond the edge of the board, so At has to answer null for them.
    if (piece && !piece->Is(Role::bomb) && cell.y < position.situation->actingRows)
        Strike(position, cell, blow);
}

void Explode(Position& position, Vector2I cell) {
    // Taken off the board before its blasts, so that it cannot go off twice and ExplodeBombs comes
    // to an end.
    const Piece bomb = std::exchange(*position.At(cell), {});
    if (bomb->name == "bombChest") {
        position.ForEach(position.situation->actingRows,
                         [&](const Piece&, Vector2I other) { Blast(position, other, {KEG_DAMAGE}); });
    } else if (bomb->name == "bomb") {
        if (cell.y == 0 && !position.IsGuarded()) position.Hurt(bomb->damage);
        // Being magic, these blasts can be stopped by cover and thrown back at her by shields,
        // unlike the default type used by the other two kinds of bomb.
        for (const Vector2I step : {Vector2I{-1, 0}, {1, 0}, {0, 1}, {0, -1}})
            Blast(position, cell + step, {bomb->damage, DamageType::magic});
    } else {
        for (const int behind : {1, 2}) Blast(position, {cell.x, cell.y + behind}, {1});
    }
}

}  // namespace

void Strike(Position& position, Vector2I cell, const Blow& blow) {
    Piece* piece = position.At(cell);
    // Shelter is looked at first, so a sheltered piece does not even change its state unless the
    // blow is unstoppable.
    if (!piece || (piece->sheltered && blow.type != DamageType::unstoppable)) return;
    if (Deflects(*piece, blow)) return;
    // Must come before Parries, so that the blow which breaks the shield also does its damage.
    if (blow.card && blow.card->card.type == Core::Card::Type::breakShield) piece->shielded = false;
    if (Parries(position, *piece, blow)) return;

    const int damage = DamageTo(*piece, blow);
    if (damage >= piece->life) return Slay(position, cell, blow);
    piece->life = static_cast<std::int8_t>(piece->life - damage);
    if (piece->Is(Role::markedWall) && damage > 0 && blow.card && blow.card->opensMarkedWall)
        *piece = Piece::Of(*piece->species->successor);
}

int LowestHopliteRank(const Position& position) {
    int lowest = FATAL;
    for (const Lane& lane : position.lanes) {
        for (const Piece& piece : lane.Pieces()) {
            if (piece.Is(Role::hoplite) && !piece.petrified) lowest = std::min<int>(lowest, piece.state);
        }
    }
    // Petrified hoplites are passed over, so they no longer cover the ranks above them.
    return lowest;
}

void ExplodeBombs(Position& position) {
    // A slain piece can leave a bomb in a cell that this pass has already visited, so the passes
    // go on until one finds none.
    for (bool exploded = true; std::exchange(exploded, false);) {
        position.ForEach(position.situation->actingRows, [&](const Piece& piece, Vector2I cell) {
            if (!piece.Is(Role::bomb)) return;
            Explode(position, cell);
            exploded = true;
        });
    }
}

}  // namespace Vessa::Autoplay::Forecast
