#pragma once

#include <string>
#include <vector>

#include "autoplay/driver/Policy.h"

namespace Vessa::Autoplay {

/// Everything that the board, the hand and the turn buttons would accept now.
std::vector<Move> LegalMoves();
/// The card whose aim and effect a card has: for a reflection, the one it copies.
Core::Card EffectiveCard(const Core::Card& card);
std::string Describe(const Move& move);

}  // namespace Vessa::Autoplay
