#pragma once

#include "autoplay/driver/Dice.h"
#include "autoplay/skilled/Position.h"

/// The skilled player's eyes: the only place where her plans touch the game.
namespace Vessa::Autoplay::Observation {

/// What she keeps in mind during a floor.
struct Notes {
    /// She would like to see where the other stairs lead.
    bool curious = false;
    /// Statues never run out, so a lane that has yielded many is not the way out.
    std::array<int, Position::MOST_LANES> statuesBroken{};
};

/// Fills `situation`, to which the position refers.
Position Observe(Situation& situation, Dice& dice, const Notes& notes);

// Its two halves.
void ObserveBoard(Situation& situation, Position& position, const Notes& notes);
void ObserveCards(Situation& situation, Position& position, Dice& dice);

}  // namespace Vessa::Autoplay::Observation
