/*
 * Puts a number on an imagined position so that moves can be compared. What has been gained, the
 * health and the shield count in every position that is not lost; while the floor goes on, Outlook
 * adds an estimate of what is left on it. Outlook walks each lane from the front, paying for every
 * piece dug away and setting the threat of those left standing against it, and then picks at most
 * one lane to leave by. Prizes and prices share one scale, so a negative price is a profit.
 */
#include "autoplay/skilled/Evaluation.h"

#include <cmath>
#include <limits>

#include "turn/MonsterStates.h"

namespace Vessa::Autoplay {
namespace {

using Core::Monster;

// Loses against every finite worth in std::max, and stays infinite when finite prices are added to
// it.
constexpr float NO_WAY = -std::numeric_limits<float>::infinity();
// The gain is still added to it, so that lost positions keep an order among themselves.
constexpr float LOSS = -1000;
/// The last points of health are dearer than the first: by this much in all, fading over so many points.
constexpr float FEAR_OF_DEATH = 14;
constexpr float FEAR_RANGE = 6;
constexpr float MAX_HEALTH_SHARE = 0.8f;
constexpr float SHIELD_TURN_WORTH = 0.4f;
/// The turns for which a creature is expected to act while she cuts her way through it, for each hit needed.
constexpr float TURNS_EXPOSED_PER_HIT = 0.3f;
constexpr float TURNS_TO_LEAVE = 3;
constexpr float HITS_PER_PANDORA_LIFE = 4;
constexpr int DAMAGE_PER_HYDRA_HIT = 3;

// The fear term makes the same wound cost more when she is weak. Falling from 2 health to 1 costs
// about 1.82 on top of the health price, falling from 20 to 19 only about 0.09.
float HealthWorth(const Position& position) {
    const auto health = static_cast<float>(position.health);
    return position.situation->healthPrice *
               (health + MAX_HEALTH_SHARE * static_cast<float>(position.maxHealth)) -
           FEAR_OF_DEATH * std::exp(-health / FEAR_RANGE);
}

bool IsAsleep(const Piece& piece) {
    return piece.Is(Role::curse) && piece.state == Core::CurseState::hidden;
}

// An estimate in average hits, hence the fractions. A weapon shield adds 0.4 for each blow it
// takes, reckoned as at least two, so no less than 0.8; shields against magic add nothing.
float HitsNeeded(const Piece& piece) {
    const auto life = static_cast<float>(piece.life);
    const bool parries = piece.shielded && piece->shield == Monster::Shield::weapon;
    const float defences = (parries ? 0.4f * static_cast<float>(std::max<int>(piece.shieldLife, 2)) : 0) +
                           (piece.sheltered ? 0.5f : 0);
    switch (piece.species->role) {
        // A blow of 1 does 3 to a hydra. With 7 life it takes 3 hits, and the small share of its
        // life makes 3.35, so that wounds which save no whole hit still count.
        case Role::hydra: return std::ceil(life / DAMAGE_PER_HYDRA_HIT) + 0.05f * life + defences;
        case Role::bear: return piece.state == Core::BearState::happy ? 0 : 2;
        // The first blow at a hidden curse merely reveals it, which costs one hit more.
        case Role::curse: return life + (IsAsleep(piece) ? 1 : 0) + defences;
        case Role::pandora: return life * HITS_PER_PANDORA_LIFE;
        case Role::medusa:
        case Role::charon: return life * 2;
        case Role::tear: return 0.3f;
        default: return life + defences;
    }
}

/// Weighs the rest of the floor: how far each lane is worth digging, and which exit to leave by.
class Outlook {
public:
    // Adds half the slope of the fear term in HealthWorth to the plain price, so that harm weighs
    // more when health is low: at 6 health about 0.43 a point. The position is kept by reference
    // and must outlive this object.
    explicit Outlook(const Position& position)
        : _position(position),
          _situation(*position.situation),
          _healthPrice(_situation.healthPrice +
                       FEAR_OF_DEATH / FEAR_RANGE *
                           std::exp(-static_cast<float>(position.health) / FEAR_RANGE) / 2) {}

    float Worth() const {
        float allLanes = 0;
        float bestDetour = NO_WAY;
        float leavingNow = NO_WAY;
        for (int x = 0; x < _situation.lanes; ++x) {
            const LaneWorth lane = Weigh(_position.lanes[x]);
            allLanes += lane.atWill;
            // What it costs, or brings, to dig this lane to its exit instead of as far as it pays.
            // Only one lane needs that change: with 3, 1 and 2 at will and an exit worth 0 in the
            // second, the sum is 6 - 1 = 5.
            bestDetour = std::max(bestDetour, lane.toExit - lane.atWill);
            const Piece* front = _position.At({x, 0});
            if (front && front->Is(Role::exit)) leavingNow = std::max(leavingNow, front->species->prize);
        }
        // Without any way out the detour must count as 0, or its infinity would swallow the worth
        // of all lanes. An exit already in front competes with all that digging, at its full prize
        // less one move.
        return std::max(allLanes + (bestDetour == NO_WAY ? 0 : bestDetour),
                        leavingNow - _situation.movePrice);
    }

private:
    struct LaneWorth {
        /// Dug as far as it pays, and dug until it lets her out.
        float atWill = NO_WAY;
        float toExit = NO_WAY;
    };

    float HarmPerTurn(const Piece& piece) const {
        if (piece.petrified || (piece.Is(Role::bear) && piece.state == Core::BearState::happy)) return 0;
        const float harm = static_cast<float>(piece.species->damage) * _healthPrice + piece.species->nuisance;
        // Half the harm stands for the turns in which it cannot act.
        return piece.Is(Role::cyclop) || piece.stunned > 0 ? harm / 2 : harm;
    }

    /// What it takes to get past it, less what that brings.
    float ClearingPrice(const Piece& piece) const {
        const Species& species = *piece.species;
        // A petrified piece costs a flat price and brings no prize.
        if (piece.petrified) return 1.5f * _situation.movePrice;
        if (piece.Is(Role::pickup)) {
            // Healing beyond the missing health is worth nothing.
            const int healing = std::min(species.healing, _position.maxHealth - _position.health);
            const float prize =
                species.prize * static_cast<float>(piece.life > Lane::CAPACITY ? 1 : piece.life);
            return _situation.movePrice -
                   _situation.hope * (prize + static_cast<float>(healing) * _healthPrice);
        }
        // She may take the harm once or spend a hit on it, whichever is cheaper.
        if (piece.Is(Role::trap)) return std::min(HarmPerTurn(piece), _situation.hitPrice);

        float price = HitsNeeded(piece) * (_situation.hitPrice + TURNS_EXPOSED_PER_HIT * HarmPerTurn(piece));
        price -= _situation.hope * species.prize;
        if (IsAsleep(piece)) price += HarmPerTurn(piece);
        // What it leaves behind has to be cleared too, and a good pickup lowers the price. The
        // call goes no deeper than this, since a pickup returns further up.
        if (species.successor && species.successor->role == Role::pickup)
            price += ClearingPrice(Piece::Of(*species.successor));
        return price;
    }

    /// What it costs to leave it where it is.
    float StandingPrice(const Piece& piece, int row) const {
        if (!piece.IsCreature() || IsAsleep(piece) || row >= _situation.actingRows) return 0;
        const bool acts = piece.Reaches(row) || (piece->jump && row == 1);
        if (!acts) return 0;
        const float harm = HarmPerTurn(piece);
        // Leaving it alone cannot cost much more than slaying it would: the second figure is the
        // price of the hits with a fifth on top, and one turn of harm.
        return std::min(harm * TURNS_TO_LEAVE, HitsNeeded(piece) * _situation.hitPrice * 1.2f + harm);
    }

    /// A closed portal opens when every creature is slain.
    float PortalPrice(const Lane& itsLane) const {
        float price = 0;
        for (const Lane& lane : _position.lanes) {
            // Weigh has already paid for what stands before the portal in its own lane.
            if (&lane == &itsLane) continue;
            for (const Piece& piece : lane.Pieces()) {
                if (piece.IsCreature()) price += HitsNeeded(piece) * _situation.hitPrice;
            }
        }
        return price;
    }

    LaneWorth Weigh(const Lane& lane) const {
        LaneWorth worth;
        float dug = 0;
        // Each depth is a place to stop: the pieces behind it have moved up to the front rows and
        // threaten from there. The last round, with the lane dug empty, has no piece to look at.
        // If a creature costs 1 to leave and 2 to clear and hides a pickup that brings 5, stopping
        // is worth -1, -2 and 3, so 3 is kept.
        for (int depth = 0; depth <= lane.size; ++depth) {
            float standing = 0;
            for (int row = 0; row < _situation.actingRows && depth + row < lane.size; ++row)
                standing += StandingPrice(lane.pieces[depth + row], row);
            worth.atWill = std::max(worth.atWill, dug - standing);
            if (depth == lane.size) break;

            const Piece& piece = lane.pieces[depth];
            if (!piece) continue;
            const float prize = _situation.hope * piece.species->prize;
            switch (piece.species->role) {
                // From here on a way out ends the walk, since nothing behind it is dug. The threat
                // of what still stands is not taken off, as she will be gone.
                case Role::exit: worth.toExit = dug + prize; return worth;
                case Role::markedWall: worth.toExit = dug + prize - _situation.hitPrice; return worth;
                case Role::closedPortal:
                    worth.toExit = dug + prize - PortalPrice(lane) - _situation.hitPrice;
                    return worth;
                case Role::pandora:
                case Role::charon: worth.toExit = dug - ClearingPrice(piece); return worth;
                // Neither a way out nor something to dig through, so the lane ends here.
                case Role::tolvar: return worth;
                default: dug -= ClearingPrice(piece);
            }
        }
        return worth;
    }

    const Position& _position;
    const Situation& _situation;
    const float _healthPrice;
};

}  // namespace

float Evaluate(const Position& position) {
    // A lost position has no future and a left one no more floor, so neither asks for an outlook.
    if (position.phase == Position::Phase::lost) return LOSS + position.gain;
    const float standing =
        position.gain + HealthWorth(position) + SHIELD_TURN_WORTH * static_cast<float>(position.shield);
    return position.phase == Position::Phase::left ? standing : standing + Outlook(position).Worth();
}

}  // namespace Vessa::Autoplay
