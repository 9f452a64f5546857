// The monsters' turn, and the board's upkeep.

#include "autoplay/skilled/Forecast.h"
#include "core/rules/MonsterKinds.h"
#include "turn/MonsterStates.h"

namespace Vessa::Autoplay::Forecast {
namespace {

using Core::CurseState;
using Core::CyclopState;
using Core::Monster;
using Core::GameUtil::HYDRA_FULL_LIFE;

// A lion boss in the acting rows lifts every creature's blow to at least this many times its
// damage.
constexpr int LION_BOSS_FACTOR = 3;
/// Even out of a timed run, the shorter of two equal plans is the better.
constexpr float TURN_PRICE = 0.05f;

// Reaches the cells that share an edge with `cell`, never the diagonal ones. Neighbours in rows
// from actingRows on are skipped, so a helper still waiting behind lends nothing to the front.
template <class Visit>
void ForNeighbours(Position& position, Vector2I cell, Visit visit) {
    for (const Vector2I step : {Vector2I{-1, 0}, {1, 0}, {0, 1}, {0, -1}}) {
        Piece* neighbour = position.At(cell + step);
        if (neighbour && cell.y + step.y < position.situation->actingRows) visit(*neighbour);
    }
}

/// Steps the creatures that strike only now and then. True when it strikes now.
bool GetsReady(Piece& piece, const Situation& situation) {
    switch (piece.species->role) {
        case Role::curse:
            // Only a revealed curse strikes. It then becomes spent, and the next call merely hides
            // it; with cursesHideAtOnce it skips that step.
            if (piece.state != CurseState::revealed) {
                piece.state = CurseState::hidden;
                return false;
            }
            piece.state = situation.cursesHideAtOnce ? CurseState::hidden : CurseState::spent;
            return true;
        case Role::cyclop:
            // The state flips first and the new one is tested, so the blow falls as the cyclop
            // submerges: one call emerges without harm, the next strikes.
            piece.state =
                piece.state == CyclopState::submerged ? CyclopState::emerged : CyclopState::submerged;
            return piece.state == CyclopState::submerged;
        case Role::hydra:
            // A wounded hydra grows instead of striking, even when this growth makes it whole; the
            // blow waits for the next call.
            if (piece.life >= HYDRA_FULL_LIFE) return true;
            piece.life =
                static_cast<std::int8_t>(std::min(HYDRA_FULL_LIFE, piece.life + situation.hydraRegrowth));
            return false;
        case Role::bear: return piece.state == Core::BearState::unhappy;
        default: return true;
    }
}

// Takes the largest of the factors and never multiplies them: a lion boss (3) beside an alert
// helper of value 2 still gives 3. The cell must hold a piece.
int DamageFactor(Position& position, Vector2I cell) {
    const auto leads = [](const Piece& piece) {
        return piece->family == Monster::Family::lion && piece->boss;
    };
    int factor = position.Any(position.situation->actingRows, leads) ? LION_BOSS_FACTOR : 1;
    ForNeighbours(position, cell, [&](const Piece& neighbour) {
        if (neighbour->action == Monster::Action::increaseDamage && neighbour.IsAlert())
            factor = std::max(factor, neighbour->value);
    });
    return std::max(factor, (*position.At(cell))->damageMultiplier);
}

void Act(Position& position, Vector2I cell) {
    const Species& species = *position.At(cell)->species;
    // Harm, poison and deck burning are stopped by a guard together with their nuisance. Any other
    // nuisance is paid even behind one.
    const bool blockable = species.damage > 0 || species.monster.action == Monster::Action::poison ||
                           species.monster.action == Monster::Action::burnDeck;
    if (!blockable || !position.IsGuarded()) position.gain -= species.nuisance;
    if (species.damage == 0) return;

    // The mirror comes before the shield: while it lasts she loses no health and the attacker's
    // own cell is struck instead. A healing shield returns the plain damage, without DamageFactor.
    if (position.mirror > 0) {
        Strike(position, cell, {1, Core::Card::DamageType::weapon});
    } else if (position.shield == 0) {
        position.Hurt(species.damage * (species.IsCreature() ? DamageFactor(position, cell) : 1));
    } else if (position.situation->shieldHeals) {
        position.Heal(species.damage);
    }
}

void Jump(Position& position) {
    const Situation& situation = *position.situation;
    // Two rows behind the acting ones jump as well, so waiting monsters come nearer too.
    position.ForEach(situation.actingRows + 2, [&](Piece& piece, Vector2I cell) {
        // The counter runs only for an alert jumper behind the front row; otherwise it stands
        // still. From 3 it goes 2, 1, 0 and the jump comes on the third call.
        if (cell.y == 0 || !piece->jump || !piece.IsAlert() || --piece.jumpCounter > 0) return;
        // Reset before the swap, because afterwards `piece` refers to the one that was jumped
        // over.
        piece.jumpCounter = static_cast<std::int8_t>(situation.jumpPeriod);
        std::swap(piece, position.lanes[cell.x].pieces[cell.y - 1]);
    });
}

void Attack(Position& position) {
    const Situation& situation = *position.situation;
    // A king of 2 makes the whole board act twice. The number is fixed before the first blow, so a
    // king that falls during the first wave still gives the second.
    int waves = 1;
    position.ForEach(situation.actingRows, [&](const Piece& piece, Vector2I) {
        if (piece.IsAlert()) waves = std::max(waves, piece->king);
    });
    for (; waves > 0; --waves) {
        position.ForEach(situation.actingRows, [&](Piece& piece, Vector2I cell) {
            if (!piece.IsCreature() || !piece.IsAlert()) return;
            // Lets a wounded hydra out of reach regrow; GetsReady answers false for it, so it does
            // not strike from there.
            const bool regrows = piece.Is(Role::hydra) && piece.life < HYDRA_FULL_LIFE;
            if ((regrows || piece.Reaches(cell.y)) && GetsReady(piece, situation)) Act(position, cell);
        });
        ExplodeBombs(position);
    }
}

void RaiseTheDead(Position& position) {
    if (position.graveCount == 0) return;
    const bool skeletonsRise = position.Any(position.situation->actingRows, [](const Piece& piece) {
        return piece->action == Monster::Action::necromancer && piece.IsAlert();
    });
    const bool dogsRise = position.Any(Lane::CAPACITY, [](const Piece& piece) {
        return piece->family == Monster::Family::dog && piece.IsAlert();
    });
    // The exchange empties the list while handing out its old length, so a grave that nobody
    // raises now is gone for later turns too.
    for (const Position::Grave& grave :
         std::span(position.graves).first(std::exchange(position.graveCount, 0))) {
        if (!(grave.species->monster.family == Monster::Family::dog ? dogsRise : skeletonsRise)) continue;
        position.lanes[grave.cell.x].Insert(grave.cell.y, Piece::Of(*grave.species));
        // Slaying the same creature for ever is not a plan.
        position.gain -= grave.species->prize;
    }
}

/// True when something has come to the front.
bool CloseGaps(Lane& lane, bool tolvarFloor) {
    const bool frontWasEmpty = lane.size > 0 && !lane.pieces[0];
    if (!tolvarFloor) {
        const auto gaps = std::ranges::remove_if(lane.Pieces(), [](const Piece& piece) { return !piece; });
        lane.size -= static_cast<int>(gaps.size());
    } else if (frontWasEmpty) {
        std::swap(lane.pieces[0], lane.pieces[1]);
    }
    return frontWasEmpty && lane.size > 0;
}

// Worked out afresh, since pieces move and protectors die. Protectors do not shelter one another.
void UpdateShelters(Position& position) {
    const auto protects = [](const Piece& piece) { return piece->action == Monster::Action::protect; };
    position.ForEach(Lane::CAPACITY, [](Piece& piece, Vector2I) { piece.sheltered = false; });
    position.ForEach(position.situation->actingRows, [&](const Piece& bat, Vector2I cell) {
        if (!protects(bat) || !bat.IsAlert()) return;
        ForNeighbours(position, cell, [&](Piece& neighbour) { neighbour.sheltered = !protects(neighbour); });
    });
}

}  // namespace

void Tidy(Position& position) {
    for (int x = 0; x < position.situation->lanes; ++x) {
        Lane& lane = position.lanes[x];
        // Each sprung trap leaves an empty front, so the lane closes up again and the next piece
        // may be a trap too. A front that is not alert ends the loop, which leaves a stunned trap
        // in place.
        for (bool sprung = true; sprung;) {
            const bool arrived = CloseGaps(lane, position.situation->tolvarFloor);
            Piece* front = position.At({x, 0});
            if (!front || !front->IsAlert()) break;
            sprung = front->Is(Role::trap);
            // A trap acts whenever it is found alert at the front, but a oneeye only on arrival,
            // or it would strike at every Tidy.
            if (sprung || (arrived && front->Is(Role::oneeye))) Act(position, {x, 0});
            if (sprung) *front = {};
        }
    }
    UpdateShelters(position);
}

// Stuns wear off after the attack, so a count of 1 still holds during it. The risen are inserted
// before Tidy, which then closes the lanes around them.
void PlayMonsters(Position& position) {
    position.gain -= TURN_PRICE + position.situation->movePrice;
    Jump(position);
    Attack(position);
    position.ForEach(position.situation->actingRows, [](Piece& piece, Vector2I) {
        if (piece.stunned > 0) --piece.stunned;
    });
    RaiseTheDead(position);
    Tidy(position);
    // The shield and the mirror fade last, so traps sprung by Tidy above still meet them.
    position.shield = std::max(0, position.shield - 1);
    position.mirror = std::max(0, position.mirror - 1);
}

}  // namespace Vessa::Autoplay::Forecast
