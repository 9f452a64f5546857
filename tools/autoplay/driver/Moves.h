#pragma once

#include <string>
#include <vector>

#include "autoplay/driver/Policy.h"

namespace Vessa::Autoplay {

/// Everything that the board, the hand and the turn buttons would accept now.
std::vector<Move> LegalMoves();
/// Whether she has been on this floor so long that a player would give up the run: a card that always
/// comes back, or a hand that nothing on the board will take, can keep her on a floor that she cannot leave.
bool StuckOnTheFloor();
/// The card whose aim and effect a card has: for a reflection, the one it copies.
Core::Card EffectiveCard(const Core::Card& card);
std::string Describe(const Move& move);

}  // namespace Vessa::Autoplay
