#pragma once

#include <string>

namespace Vessa::Autoplay {

/// What the player has in front of her.
enum class Screen {
    /// Nothing to do yet: loading, a transition, a card in flight, the monsters' turn.
    busy,
    cinematic,
    popup,
    reviveOffer,
    rewards,
    nightmareNotice,
    /// The title and the pages that open from it.
    menu,
    map,
    tutorial,
    board,
};

/// The topmost of those that are open.
Screen CurrentScreen();
/// Tells floors, popups and pages apart, in a form fit for a file name; empty while nothing is worth a look.
std::string NameOf(Screen screen);

}  // namespace Vessa::Autoplay
