#pragma once

#include <string>

namespace Vessa::Autoplay {

/// What the player has in front of her.
enum class Screen {
    /// Nothing to do yet: loading, a transition, a card in flight, the monsters' turn.
    busy,
    video,
    cinematic,
    popup,
    reviveOffer,
    skipOffer,
    /// The terms or the privacy notice, over the title.
    agreement,
    rewards,
    nightmareNotice,
    /// The title and the pages that open from it.
    menu,
    map,
    tutorial,
    board,
};

/// Whether a move would be accepted now, if nothing lay over the board.
bool BoardWaitsForPlayer();
/// The topmost of those that are open.
Screen CurrentScreen();
/// Tells floors, popups and pages apart, in a form fit for a file name; empty while nothing is worth a look.
std::string NameOf(Screen screen);

}  // namespace Vessa::Autoplay
